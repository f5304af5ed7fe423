#pragma once

#include <array>
#include <optional>

#include "core/data/game_enums.h"

namespace nm {

// The pickups that last a while.
constexpr std::array BoosterTypes{ItemType::NITRO, ItemType::SHIELD, ItemType::MAGNET, ItemType::X2REWARD};

constexpr size_t BoosterIndex(ItemType type) {
    return static_cast<size_t>(type) - static_cast<size_t>(BoosterTypes.front());
}

// The running boosters, and which of the HUD's slots shows each. The slots are handed out in turn; a booster that
// loses its slot runs on unseen.
class Boosters {
public:
    static constexpr int SlotCount = 2;

    struct Booster {
        bool active = false;
        float timeLeft = 0;  // seconds
        float length = 0;
        std::optional<int> slot;

        float share() const { return length > 0 ? timeLeft / length : 0; }
    };

    const Booster& operator[](ItemType type) const { return boosters.at(BoosterIndex(type)); }

    // Starts it, or starts it over. Answers the slot that shows it.
    int Activate(ItemType type, float seconds);
    void Advance(ItemType type, float seconds);
    // For one that keeps its own time, as a nitro pickup's burn does: it runs out with that.
    void Follow(ItemType type, float timeLeft, float length);

private:
    std::array<Booster, BoosterTypes.size()> boosters;
    int newestSlot = SlotCount - 1;
};

// One burn of nitro, from whatever source.
class NitroBurn {
public:
    enum class Phase { Start, Loop, End };

    bool isBoosting() const { return burning; }
    float share() const { return (length - elapsed) / length; }
    float timeLeft() const { return burning ? length - elapsed : 0; }
    float duration() const { return length; }
    bool showsFlames() const;
    // A further charge would not be wasted.
    bool takesAnotherCharge() const;

    void Ignite(float seconds);
    void StartOver() { elapsed = 0; }
    void Stop() { *this = {}; }
    // Answers a phase as it is reached, each once in a burn however often that starts over.
    std::optional<Phase> Advance(float seconds);
    bool isSpent() const { return elapsed > length; }

private:
    bool burning = false;
    float length = 1;  // seconds
    float elapsed = 0;
    std::array<bool, 3> reached{};
};

}  // namespace nm
