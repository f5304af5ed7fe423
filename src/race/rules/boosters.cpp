/*
 * Keeps time for the lasting pickups and for a burn of nitro, from the seconds that callers pass
 * in. Boosters counts down per type and shares out the HUD slots; NitroBurn counts up and reports
 * its phases.
 */
#include "race/rules/boosters.h"

#include <algorithm>
#include <utility>

namespace nm {
namespace {

// Seconds.
constexpr float StartPhase = 1;
constexpr float EndPhase = 1;
constexpr float FlamesOutBeforeEnd = 0.6f;
constexpr float LeastBurnPerCharge = 2;

}  // namespace

int Boosters::Activate(ItemType type, float seconds) {
    Booster& booster = boosters.at(BoosterIndex(type));
    if (!booster.active || !booster.slot) {
        if (!booster.active) newestSlot = (newestSlot + 1) % SlotCount;
        for (Booster& other : boosters) {
            // Taking the slot from its holder first keeps two boosters from showing in one slot.
            if (other.slot == newestSlot) other.slot.reset();
        }
        booster.slot = newestSlot;
    }
    booster.active = true;
    booster.timeLeft = booster.length = seconds;
    return *booster.slot;
}

void Boosters::Advance(ItemType type, float seconds) {
    const Booster& booster = boosters.at(BoosterIndex(type));
    // Going through Follow() leaves the clamp at 0 and the expiry in one place.
    Follow(type, booster.timeLeft - seconds, booster.length);
}

void Boosters::Follow(ItemType type, float timeLeft, float length) {
    Booster& booster = boosters.at(BoosterIndex(type));
    booster.length = length;
    booster.timeLeft = std::max(timeLeft, 0.f);
    booster.active = booster.timeLeft > 0;
}

bool NitroBurn::showsFlames() const {
    return timeLeft() >= FlamesOutBeforeEnd;
}

bool NitroBurn::takesAnotherCharge() const {
    return !burning || elapsed > LeastBurnPerCharge;
}

void NitroBurn::Ignite(float seconds) {
    burning = true;
    length = seconds;
    elapsed = 0;
}

std::optional<NitroBurn::Phase> NitroBurn::Advance(float seconds) {
    elapsed += seconds;
    Phase phase = Phase::Start;
    // A 5 s burn starts until 1 s, loops until 4 s, then ends. One of 2 s or less skips Loop.
    if (elapsed >= StartPhase) phase = elapsed < length - EndPhase ? Phase::Loop : Phase::End;
    // Stop() is what clears these marks; Ignite() leaves them.
    if (std::exchange(reached[static_cast<size_t>(phase)], true)) return std::nullopt;
    return phase;
}

}  // namespace nm
