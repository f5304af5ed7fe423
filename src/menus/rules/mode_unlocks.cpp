#include "menus/rules/mode_unlocks.h"

#include <fmt/format.h>

#include "menus/common/managers.h"

namespace nm {
namespace {

constexpr ModeUnlock Unlocks[]{
    {ModeOption::Endless, TutorialID::UnlockEndless, "Unlock Endless mode!", "ENDLESS MODE", 1},
    {ModeOption::Dual, TutorialID::UnlockDual, "Unlock Dual mode!", "DUAL MODE", 2},
    {ModeOption::PoliceChase, TutorialID::UnlockPoliceChase, "Mode Police Chase is coming soon!", "POLICE CHASE", 3},
    {ModeOption::Challenge, TutorialID::UnlockChallenge, "Mode Open World is coming soon!", "OPEN WORLD", 3},
};

}  // namespace

int LevelOfMode(ModeOption mode) {
    const GameConfig& config = TheData().gameConfig;
    switch (mode) {
        case ModeOption::Endless: return config.levelUnlockEndless;
        case ModeOption::Dual: return config.levelUnlockDual;
        case ModeOption::PoliceChase: return config.levelUnlockPoliceChase;
        case ModeOption::Challenge: return config.levelUnlockChallenge;
        default: return 1;
    }
}

bool IsModeUnlocked(ModeOption mode) {
    return ThePlayer().playerLevel >= LevelOfMode(mode);
}

const ModeUnlock* FirstUnannouncedMode() {
    for (const ModeUnlock& unlock : Unlocks) {
        if (IsModeUnlocked(unlock.mode) && !TheData().GetTutorialStatus(unlock.announced)) return &unlock;
    }
    return nullptr;
}

int LevelOfTwoWay(ModeOption mode) {
    const GameConfig& config = TheData().gameConfig;
    switch (mode) {
        case ModeOption::Challenge: return config.levelUnlockTwoWayChallenge;
        case ModeOption::PoliceChase: return config.levelUnlockTwoWayPoliceChase;
        default: return config.levelUnlockTwoWayEndLess;
    }
}

bool IsTwoWayUnlocked(ModeOption mode) {
    return ThePlayer().playerLevel >= LevelOfTwoWay(mode);
}

std::string ReachLevelText(int level) {
    return fmt::format("Reach level {} to unlock", level);
}

}  // namespace nm
