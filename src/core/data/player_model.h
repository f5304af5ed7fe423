#pragma once

#include <string>
#include <vector>

#include "core/data/booked.h"
#include "core/data/remote_config.h"
#include "core/data/save/saved_records.h"
#include "engine/base/date_time.h"

namespace nm {

// Everything that the game remembers of a player; the save file is this one record. A field that is added here must
// also be added to save/save_schema.h. Raise the counters with AddSaturating. The balances and a race's progress are
// Booked: read by all, changed only by those who hold a Booking, so the record is assigned whole only by the data
// manager.
struct PlayerModel {
    static constexpr const char* DefaultName = "Zazoder";
    static constexpr int FreeGiftsPerDay = 5;

    PlayerModel();  // every date but lastLoseEvent is now
    PlayerModel(const PlayerModel&) = default;
    PlayerModel(PlayerModel&&) = default;
    ~PlayerModel() = default;

    // Profile and settings.
    std::string namePlayer;
    std::string plateNumberString;
    int avatarID = 1;
    ControlVihecle controlVihecle = ControlVihecle::Right;
    bool chooseLang = false;
    bool chooseAge = false;
    bool firstOpen = true;
    bool removeAds = false;
    bool canShowRate = true;

    // Balances. Change them through the data manager.
    Booked<int> goldCollected = 0;
    Booked<int> diamondCollected = 0;
    int nitroCollected = 1;

    // Progress. Levels and the car count from 1.
    int CurrentCarIndex = 1;
    Booked<int> playerLevel = 1;
    Booked<float> currentExp = 0.f;  // within the current player level
    Booked<int> currentLevel = 1;    // the newest mission open; one past the last when all are won
    Booked<int> currentLevelChallenge = 1;
    Booked<int> currentLevelDual = 1;
    Booked<int> currentLevelEvent = 1;
    int currentEventCount = 0;      // the edition that the event ladder belongs to
    Booked<int> completeCount = 0;  // Mission and Special wins
    Booked<int> missionPointCollected = 0;
    Booked<DateTime>
        lastLoseEvent;  // local time at which Event races open again; the earliest date when they are not locked
    LevelResultDatas levelResultDatas;
    AchievementSaveData achievementSaveData;

    // Daily and timed rewards. These dates are UTC.
    int dayLogin = 1;  // the calendar day to take next; 0 before the first visit to the garage
    bool canClaimDailyReward = true;
    DateTime lastLogin;
    int indexFreeGiftCanClaim = 1;  // the next free gift
    DateTime lastClaimFree;
    int freeSpin = 1;
    int spinUsed = 0;  // toward the wheel's milestones
    int nitroClaimFree = 0;
    DateTime lastClaimNitroFree;
    DateTime lastResetDailyQuest;
    int totalMinuteIdleIncome = 0;
    bool isBundleX2Income = false;
    DateTime lastClaimIdleIncome;

    // The word hunt.
    int indexDailyText = 0;   // the word of the daily quest
    int currentWordID = 0;    // the word being collected
    int currentLetterID = 0;  // how many of its letters are found

    // Lifetime totals.
    int totalCarCollected = 0;
    float totalTimeDrive = 0;  // seconds
    int totalHighrisk = 0;
    int totalGoldCollect = 0;
    int totalPLayEndless = 0;
    int totalHighScoreEndless = 0;
    int totalOverTakeEndless = 0;
    float totalTimePlayEndless = 0;  // seconds
    float totalDistanceEndless = 0;  // kilometres

    // Rebuilt at every save from the data manager's catalogues and flag lists: change those, not these.
    std::vector<CarModelSaveData> CarSaveData;
    std::vector<AchievementSaveModel> achievementSaveModels;
    std::vector<ItemUpgradeModelSave> listBoost;
    std::vector<ItemDailyQuestSave> listDailyQuest;
    std::vector<TotalRewardModelSave> listTotalRewardModel;
    int eventClaimSaveData = 0;
    int tutorialSaveData = 0;
    int aiRandomSpeedSaveData = 0;
    int aiRandomSpeedSaveDataEvent = 0;

    RemoteConfig remoteConfig;  // a copy for the file; the game reads the data manager's

private:
    friend DataManagerBase;

    PlayerModel& operator=(const PlayerModel&) = default;
    PlayerModel& operator=(PlayerModel&&) = default;
};

}  // namespace nm
