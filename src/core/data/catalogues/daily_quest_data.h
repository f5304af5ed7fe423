#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/save/saved_records.h"

namespace nm {

// One daily quest and the player's progress on it: selected, then claimable, then claimed.
struct ItemDailyQuest {
    std::string Name;  // "{0}" stands for the target; the selected word hunt has its word filled in
    int ID = 0;
    DAILYQUEST_TYPE Type = DAILYQUEST_TYPE::NONE;
    float ValueRequest = 0;  // the target

    bool IsSelect = false;
    bool CanClaim = false;
    bool IsClaimed = false;
    bool IsNotification = false;  // the in-race notice was shown; not saved, and not cleared by Reset
    float CurrentValue = 0;
    DAILYQUESTREWARD_TYPE TypeReward = DAILYQUESTREWARD_TYPE::NONE;
    int CurrentValueReward = 0;

    std::string text() const;  // the name, with the target filled in
    void Reset();
    void NameAfterWord(std::string_view word);  // for the word hunt
};

struct DailyQuestData {
    std::vector<ItemDailyQuest> listDailyQuests;

    // The selected quest of that kind whose CanClaim is as asked, or null.
    ItemDailyQuest* FindSelected(DAILYQUEST_TYPE type, bool canClaim);

    // Dual wins and nitro uses add up. The other kinds must be done in one run, so a report replaces the progress.
    void OnChangeValue(DAILYQUEST_TYPE type, float value);
    void UpdateNotification(DAILYQUEST_TYPE type, bool isShow);
    void ResetAll();

    void UpdateFromSaveData(const std::vector<ItemDailyQuestSave>& saveData);
    std::vector<ItemDailyQuestSave> SaveDataList() const;

    // Numbers the quests and gives each the text of its kind.
    void ForceData();
};

}  // namespace nm
