/*
 * Moves an achievement from locked to claimable to claimed.
 */
#include "menus/rules/achievements.h"

#include <algorithm>

#include "core/data/catalogues/progression_data.h"

namespace nm {

void AdvanceAchievement(AchievementModel& achievement, AchievementProgress progress) {
    achievement.step = std::min(progress.reached, progress.goal);
    // Only a locked one changes state. With a goal of 10, 12 reached gives step 10 and opens the
    // claim; a later 4 lowers the step alone.
    if (achievement.claimType == ClaimType::LOCK && progress.reached >= progress.goal)
        achievement.claimType = ClaimType::CANCLAIM;
}

std::array<Prize, 2> ClaimAchievement(AchievementModel& achievement) {
    achievement.claimType = ClaimType::CLAIMED;
    return {Prize{Currency::Gold, achievement.goldReward}, Prize{Currency::Diamond, achievement.gemReward}};
}

}  // namespace nm
