#include "menus/rules/achievements.h"

#include <algorithm>

#include "core/data/catalogues/progression_data.h"

namespace nm {

void AdvanceAchievement(AchievementModel& achievement, AchievementProgress progress) {
    achievement.step = std::min(progress.reached, progress.goal);
    if (achievement.clampType == ClampType::LOCK && progress.reached >= progress.goal)
        achievement.clampType = ClampType::CANCLAMP;
}

}  // namespace nm
