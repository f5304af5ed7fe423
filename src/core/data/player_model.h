#pragma once

#include <string>
#include <vector>

#include "core/data/remote_config.h"
#include "core/data/save/saved_records.h"
#include "engine/base/date_time.h"

namespace nm {

// Everything that the game remembers of a player; the save file is this one record. A field that is added here must
// also be added to save/save_schema.h. Raise the counters with AddSaturating.
struct PlayerModel {
    static constexpr const char* DefaultName = "Zazoder";
    static constexpr int FreeGiftsPerDay = 5;

    PlayerModel();  // every date but lastLoseEvent is now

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
    int goldCollected = 0;
    int diamondCollected = 0;
    int nitroCollected = 1;

    // Progress. Levels and the car count from 1.
    int CurrentCarIndex = 1;
    int playerLevel = 1;
    float currentExp = 0;  // within the current player level
    int currentLevel = 1;  // the newest mission open; one past the last when all are won
    int currentLevelChallenge = 1;
    int currentLevelDual = 1;
    int currentLevelEvent = 1;
    int currentEventCount = 0;  // the edition that the event ladder belongs to
    int completeCount = 0;      // Mission and Special wins
    int missionPointCollected = 0;
    DateTime lastLoseEvent;  // local time at which Event races open again; the earliest date when they are not locked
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
};

}  // namespace nm
