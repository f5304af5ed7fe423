#pragma once

#include <string>
#include <vector>

#include "core/data/booked.h"
#include "core/data/game_enums.h"

// The small records inside the player record. Their fields carry the names that the save file stores.
namespace nm {

template <class Record>
struct SaveSchema;

// Whether one car or part is owned.
struct ItemSaveBase {
    int ID = 0;
    bool Unlock = false;
};

struct UpgradeItemSaveData {
    int ID = 0;  // 0 power, 1 steering, 2 handling, 3 braking
    int CurrentLevel = 0;
};

struct CarModelSaveData : ItemSaveBase {
    bool Rented = false;
    int CurrentRent = 0;
    int CurrentAds = 0;
    SizeRim SizeOfRim = SizeRim::S;
    int CurrentColorIndex = 0;
    int CurrentRimIndex = 0;
    int CurrentTireIndex = 0;
    int CurrentSpoilerIndex = 0;
    int CurrentPlateIndex = 0;
    std::vector<nm::UpgradeItemSaveData> UpgradeItemSaveData;
    std::vector<ItemSaveBase> ColorSaveData;
    std::vector<ItemSaveBase> RimSaveData;
    std::vector<ItemSaveBase> TireSaveData;
    std::vector<ItemSaveBase> SpoilerSaveData;
    std::vector<ItemSaveBase> PlateSaveData;
};

// Losses on the current mission; enough of them make it easier.
struct LevelResult {
    LevelResult() = default;
    LevelResult(const LevelResult&) = default;
    LevelResult(LevelResult&&) = default;
    ~LevelResult() = default;

    Booked<int> loseCrash = 0;
    Booked<int> loseTimeout = 0;

    void ResetLoseStatus(Booking right) {
        loseCrash.Set(0, right);
        loseTimeout.Set(0, right);
    }

private:
    friend LevelResultDatas;

    LevelResult& operator=(const LevelResult&) = default;
    LevelResult& operator=(LevelResult&&) = default;
};

struct LevelEndlessResult {
    int maxDistance = 0;
    int timePlay = 0;
};

// The player's form against rivals. A streak of one kind ends the streak of the other.
class UserPlayResult {
public:
    UserPlayResult() = default;
    UserPlayResult(const UserPlayResult&) = default;
    UserPlayResult(UserPlayResult&&) = default;
    ~UserPlayResult() = default;

    Booked<int> totalWin = 0;
    Booked<int> totalLose = 0;
    Booked<float> totalDistance = 0.f;

    // Reading mends a stored value of the wrong sign.
    float winPoint();
    float losePoint();
    void SetWinPoint(float value) { winPoint_ = value; }
    void SetLosePoint(float value) { losePoint_ = value; }

    int winStreak() const { return winStreak_; }
    int loseStreak() const { return loseStreak_; }
    void SetWinStreak(int value, Booking right);
    void SetLoseStreak(int value, Booking right);

    float levelPoint() const { return static_cast<float>(winStreak_) - static_cast<float>(loseStreak_); }

private:
    friend LevelResultDatas;
    friend SaveSchema<UserPlayResult>;

    UserPlayResult& operator=(const UserPlayResult&) = default;
    UserPlayResult& operator=(UserPlayResult&&) = default;

    static constexpr float DefaultWinPoint = 0.1f;
    static constexpr float DefaultLosePoint = -1;

    float winPoint_ = DefaultWinPoint;
    float losePoint_ = DefaultLosePoint;
    Booked<int> winStreak_ = 0;
    Booked<int> loseStreak_ = 0;
};

// Assigned whole only by the data manager, which keeps them over a reset.
struct LevelResultDatas {
    LevelResultDatas() = default;
    LevelResultDatas(const LevelResultDatas&) = default;
    LevelResultDatas(LevelResultDatas&&) = default;
    ~LevelResultDatas() = default;

    Booked<int> totalMissionPlay = 0;
    LevelResult missionResult;
    LevelEndlessResult endlessResult;
    UserPlayResult eventResult;
    UserPlayResult dualResult;

private:
    friend DataManagerBase;
    friend PlayerModel;

    LevelResultDatas& operator=(const LevelResultDatas&) = default;
    LevelResultDatas& operator=(LevelResultDatas&&) = default;
};

struct AchievementSaveModel {
    int index = 0;
    ClaimType clampType = ClaimType::LOCK;
};

struct AchievementSaveData {
    int finishMissionCount = 0;
    int buyCarCount = 0;
};

struct ItemUpgradeModelSave {
    int id = 0;
    std::string name;
    UPGRADE_TYPE type = UPGRADE_TYPE::NONE;
    int currentLevel = 0;
};

struct ItemDailyQuestSave {
    int id = 0;
    bool isSelect = false;
    bool canClaim = false;
    bool isClaimed = false;
    float currentValue = 0;
    DAILYQUESTREWARD_TYPE typeReward = DAILYQUESTREWARD_TYPE::NONE;
    int currentValueReward = 0;
};

// One spin-count milestone of the wheel.
struct TotalRewardModelSave {
    int ID = 0;
    bool isClaimed = false;
};

}  // namespace nm
