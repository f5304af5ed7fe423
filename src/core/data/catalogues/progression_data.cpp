/*
 * Fills in the numbered fields of missions, player levels, achievements and avatars, and moves the
 * achievements' claim states to and from the save. Numbers follow list order, and saved
 * achievements are found by that number, so inserting one in the middle and renumbering shifts the
 * saved states of those after it.
 */
#include "core/data/catalogues/progression_data.h"

#include "core/data/catalogues/find_by.h"

namespace nm {
namespace {

int FirstWinPrize(int mission) {
    struct Band {
        int lastMission;
        int gold;
    };
    constexpr Band Bands[] = {{3, 500}, {6, 1000}, {10, 1500}, {16, 2000}, {26, 2500}, {34, 3000}};
    constexpr int TopPrize = 4000;
    // The bands must stay in rising order, since the first one that reaches the mission wins:
    // mission 7 passes over 3 and 6 and gets 1500 from the band ending at 10. From mission 35 on,
    // the top prize applies.
    for (const Band& band : Bands) {
        if (mission <= band.lastMission) return band.gold;
    }
    return TopPrize;
}

}  // namespace

void LevelMissionDatas::ForceData() {
    int number = 0;
    for (LevelMissionData& mission : listLevelMission) {
        mission.id = ++number;
        mission.nameMission = "MISSION " + std::to_string(number);
        mission.describe = "REACH FINISH IN TIME";
        // Replaces any authored first-win prize; the replay prize is left as it is.
        mission.valueRewardGold = FirstWinPrize(number);
    }
}

void PlayerExpData::ForceData() {
    int number = 0;
    for (PlayerLevelCondition& level : playerLevelConditions) {
        level.index = ++number;
        level.name = "Level " + std::to_string(number);
    }
}

void AchievementData::UpdateFromSaveData(const std::vector<AchievementSaveModel>& saveData) {
    for (const AchievementSaveModel& saved : saveData) {
        if (AchievementModel* achievement = FindBy(datas, &AchievementModel::index, saved.index))
            achievement->claimType = saved.clampType;
    }
}

std::vector<AchievementSaveModel> AchievementData::saveDataList() const {
    std::vector<AchievementSaveModel> saved;
    // Only the claim state is saved, not the step.
    for (const AchievementModel& achievement : datas) saved.push_back({achievement.index, achievement.claimType});
    return saved;
}

void AchievementData::ForceData() {
    int number = 0;
    for (AchievementModel& achievement : datas) {
        achievement.index = ++number;
        // Wipes progress as well as numbering, so running this after UpdateFromSaveData would lose
        // the loaded claims.
        achievement.claimType = ClaimType::LOCK;
        achievement.step = 0;
    }
}

void AvatarDatas::ForceData() {
    int number = 0;
    for (AvatarData& avatar : listAvatar) {
        avatar.id = ++number;
        avatar.nameAvatar = "Avatar " + std::to_string(number);
    }
}

}  // namespace nm
