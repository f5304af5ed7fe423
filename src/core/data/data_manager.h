#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/data_manager_base.h"
#include "core/data/rules/event_window.h"

namespace nm {

// The one door to the game's data, reached through TheData(). To its base it adds the start-up load, the
// row to race in each mode, and the rules of progress. Nothing here saves unless it says so.
class DataManager : public DataManagerBase {
public:
    using TrafficByType = std::map<BotType, std::vector<const AIData*>>;

    TrafficByType aiTypeList;
    TrafficByType aiEventTypeList;  // for Event races

    // Level-up rewards not yet paid.
    int currentGoldReward = 0;
    int currentDiamondReward = 0;

    // Loading. DoLoadData is the whole of it, over a dozen frames; a broken catalogue throws AssetError.
    Sequence DoLoadData();
    Sequence LoadLevelDataMission();
    Sequence LoadTrapData();
    Sequence LoadLevelDataEndless();
    Sequence LoadChallengePartData();
    Sequence LoadChallengeLevelData();
    Sequence LoadSpecialLevelData();
    Sequence LoadEventLevelData();
    Sequence LoadDualLevelData();
    Sequence LoadWordData();
    void ProcessAiData();
    void ResetData() override;

    // The version label's text, which UpdateVersionInfo sends to every label that listens.
    std::string versionText() const;
    Signal<const std::string&> onVersionInfo;
    void UpdateVersionInfo();
    static int BundleVersion();

    // The mission being set up or raced, from 1. It is kept within the missions that exist.
    int currentMissionIndex() const { return currentMissionIndex_; }
    void SetCurrentMissionIndex(int index);
    const LevelMissionData& currentMission() const;
    int currentLevelEventIndex() const { return currentLevelEventIndex_; }

    // The row to race; a row of defaults if its table is empty. Levels past the end of a table start over.
    const LevelData& currentLevel() const;
    const SpecialLevelData& currentLevelSpec() const;
    const DualLevelData& currentLevelDual();
    const ChallengeLevelData& currentChallengeLevel();
    const EventLevelData& currentLevelEvent() const;
    const std::string& currentWordData();

    // Experience.
    float targetExp() const;
    void ClaimEXP(float value, Booking right);
    void CalculateRewardLevelUp();
    void ClaimLevelupReward();  // saves

    // After a win.
    void NextLevelMission(Booking right);
    void NextLevelSpecial(Booking right);
    void NextLevelChallenge(Booking right);
    void NextLevelDual(float exp, Booking right);
    void NextLevelEvent(Booking right);

    // Events. One is over when its time is, or when the player has won the whole ladder.
    bool CheckEventPlayEnd();
    void CheckNewEvent();
    void ResetNewEvent();
    void FollowEventLadder();  // points currentLevelEventIndex at the record's step

    // The rival's extra speed in percent. No value comes twice before all have come.
    float GetAISpeedRandomValue() { return DrawAiSpeed(aiSpeedExtraSaveList); }
    float GetAISpeedEventRandomValue() { return DrawAiSpeed(aiSpeedEventExtraSaveList); }
    void ResetAiSpeedExtraList();
    void ResetAiSpeedEventExtraList();

    // Daily quests.
    void SelectDailyQuest();  // saves
    void ResetDailyQuest();   // saves
    void SaveDailyQuest();    // saves, if there was progress since it last did
    void RandomReward(ItemDailyQuest& quest, bool isDailyText) const;
    void OnChangeDailyQuest(DAILYQUEST_TYPE type, float value);
    ItemDailyQuest* GetDailyQuest(DAILYQUEST_TYPE type, bool canClaim = false);  // null if none is selected
    bool CheckNotificationDailyQuest(DAILYQUEST_TYPE type);
    void UpdateNotificationDailyQuest(DAILYQUEST_TYPE type, bool isShow = true);
    bool canClaimDailyQuest() const;

    // Boosters. Paying for a level is the caller's business.
    const ItemUpgradeModel* GetItemBooster(UPGRADE_TYPE type) const;  // null if there is none
    void UpgradeBoost(UPGRADE_TYPE type);                             // saves
    bool IsMaxUpgradeBooster(UPGRADE_TYPE type) const;
    const LevelItemUpgrade& GetDetailNextLevelBooster(UPGRADE_TYPE type) const;  // the last step, at the top
    float GetValueItemBoost(UPGRADE_TYPE type, int offset = 0) const;            // `offset` levels ahead

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    Sequence InitGameData() override;

private:
    using TableReader = TableResult (LevelTables::*)(std::string_view);

    Sequence LoadTable(std::string name, TableReader read, Wait afterwards);
    float DrawAiSpeed(std::vector<bool>& used) const;
    // Before any timer reads them: at the load and at every frame, since the clock may change while the game runs.
    void KeepSavedTimesToClock();

    int bundleVersion = 0;
    EventSchedule eventSchedule;
    int currentMissionIndex_ = 1;
    int currentLevelEventIndex_ = 1;
    bool isUpdateDailyQuest = false;
};

// The game's data, there from the start-up load until the game quits.
inline DataManager& TheData() {
    return *DataManager::Instance();
}

inline PlayerModel& ThePlayer() {
    return TheData().player;
}

}  // namespace nm
