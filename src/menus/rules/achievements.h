#pragma once

// How an achievement comes to be claimed.
#include <array>

#include "core/data/prize.h"

namespace nm {

struct AchievementModel;

struct AchievementProgress {
    int reached = 0;
    int goal = 1;
};

// Books how far it has come, up to its goal; one that reaches the goal may be claimed, and once claimed stays so.
void AdvanceAchievement(AchievementModel& achievement, AchievementProgress progress);
// Marks it claimed, and answers its gold and its gems for the caller to pay.
std::array<Prize, 2> ClaimAchievement(AchievementModel& achievement);

}  // namespace nm
