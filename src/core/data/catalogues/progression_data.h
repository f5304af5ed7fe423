#pragma once

#include <string>
#include <vector>

#include "core/data/save/saved_records.h"

// What the player works through: missions, player levels, achievements; and the lists of the profile. Each ForceData
// numbers a list from 1 and fills in what follows from the numbers.
namespace nm {

// A checkpoint.
struct LevelMissionStage {
    float positionStage = 0;  // kilometres from the start
    float timeBonus = 0;      // seconds
};

// A mission's setting and prizes. Its traffic, length and time limit are in the row of the same number (LevelData).
struct LevelMissionData {
    std::string nameMission;
    int id = 0;
    MapOption mapOption = MapOption::None;
    ThemeOption themeOption = ThemeOption::None;
    bool isOneWay = false;
    int valueRewardGold = 0;
    int valueRewardGoldReplay = 0;
    std::string describe;
    std::vector<LevelMissionStage> listStage;
};

struct LevelMissionDatas {
    std::vector<LevelMissionData> listLevelMission;

    void ForceData();  // also sets the first-win prize
};

struct PlayerLevelCondition {
    std::string name;
    int index = 0;
    float condition = 0;  // the experience that passes this level
};

struct PlayerExpData {
    std::vector<PlayerLevelCondition> playerLevelConditions;

    void ForceData();
};

struct AchievementModel {
    std::string name;
    AchievementType achievementType = AchievementType::FinishMission;
    int index = 0;
    int goldReward = 0;
    int gemReward = 0;
    int step = 0;
    int totalStep = 0;  // the target; for UnlockMode, the TutorialID that announces the mode
    ClaimType claimType = ClaimType::LOCK;
    std::string description;
};

struct AchievementData {
    std::vector<AchievementModel> datas;

    void UpdateFromSaveData(const std::vector<AchievementSaveModel>& saveData);
    std::vector<AchievementSaveModel> saveDataList() const;
    void ForceData();
};

struct AvatarData {
    std::string nameAvatar;
    int id = 0;
    std::string avatar;  // icon name
};

struct AvatarDatas {
    std::vector<AvatarData> listAvatar;

    void ForceData();
};

struct LanguageModel {
    int ID = 0;
    std::string name;
    std::string thumb;  // the country code of its flag
};

struct LanguageData {
    std::vector<LanguageModel> listLanguage;
};

}  // namespace nm
