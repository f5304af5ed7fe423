/*
 * Holds the modes that are announced when they open, and the level rules for two-way traffic.
 * FirstUnannouncedMode only reads the flags, so it answers the same mode until a caller has set
 * that mode's flag.
 */
#include "menus/rules/mode_unlocks.h"

#include <fmt/format.h>

#include "core/data/data_manager_base.h"

namespace nm {
namespace {

constexpr ModeUnlock Unlocks[]{
    {ModeOption::Endless, TutorialID::UnlockEndless, "Unlock Endless mode!", "ENDLESS MODE", 1},
    {ModeOption::Dual, TutorialID::UnlockDual, "Unlock Dual mode!", "DUAL MODE", 2},
    {ModeOption::PoliceChase, TutorialID::UnlockPoliceChase, "Mode Police Chase is coming soon!", "POLICE CHASE", 3},
    {ModeOption::Challenge, TutorialID::UnlockChallenge, "Mode Open World is coming soon!", "OPEN WORLD", 3},
};

}  // namespace

// The table's order decides: if Endless is announced while Dual and Police Chase are both open and
// new, Dual comes first. The pointer leads into the constant table, so it stays valid and is not
// the caller's to free.
const ModeUnlock* FirstUnannouncedMode(const DataManagerBase& data) {
    for (const ModeUnlock& unlock : Unlocks) {
        const bool isOpen = IsModeUnlocked(data.gameConfig, data.player, unlock.mode);
        if (isOpen && !data.GetTutorialStatus(unlock.announced)) return &unlock;
    }
    return nullptr;
}

int LevelOfTwoWay(const GameConfig& config, ModeOption mode) {
    switch (mode) {
        case ModeOption::Challenge: return config.levelUnlockTwoWayChallenge;
        case ModeOption::PoliceChase: return config.levelUnlockTwoWayPoliceChase;
        // Every mode without a level of its own shares the Endless one.
        default: return config.levelUnlockTwoWayEndLess;
    }
}

bool IsTwoWayUnlocked(const GameConfig& config, const PlayerModel& player, ModeOption mode) {
    return HasReachedLevel(player, LevelOfTwoWay(config, mode));
}

std::string ReachLevelText(int level) {
    return fmt::format("Reach level {} to unlock", level);
}

}  // namespace nm
