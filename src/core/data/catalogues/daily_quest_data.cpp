/*
 * Tracks progress on the daily quests and moves it to and from the save. Reports of play go to
 * OnChangeValue, which touches only selected quests that are not yet claimable and marks them
 * claimable once the target is met. IsClaimed is not set by play reports; here it changes only
 * through Reset and loading. ForceData assigns the IDs by which saved records find their quests,
 * so reordering the list and renumbering it ties old records to different quests.
 */
#include "core/data/catalogues/daily_quest_data.h"

#include <fmt/format.h>

#include "core/data/catalogues/find_by.h"
#include "engine/base/math.h"

namespace nm {
namespace {

constexpr const char* WordHuntText = "Find text {0} in Endless mode";

// Null for NONE, which tells ForceData to leave the authored name alone.
const char* TextOf(DAILYQUEST_TYPE type) {
    switch (type) {
        case DAILYQUEST_TYPE::DISTANCE: return "Ride {0}km in a single run";
        case DAILYQUEST_TYPE::DISTANCE_ENDLESS: return "Ride {0}km in Endless mode in one go";
        case DAILYQUEST_TYPE::PLAYDUAL: return "Win first place in Dual mode {0} times";
        case DAILYQUEST_TYPE::HIGHRISK: return "Highrisk {0} cars in a single run";
        case DAILYQUEST_TYPE::NITRO: return "Used Nitro {0} times a day";
        case DAILYQUEST_TYPE::TEXT: return WordHuntText;
        case DAILYQUEST_TYPE::NONE: break;
    }
    return nullptr;
}

bool NeedsOneRun(DAILYQUEST_TYPE type) {
    using enum DAILYQUEST_TYPE;
    return type == DISTANCE || type == DISTANCE_ENDLESS || type == HIGHRISK || type == TEXT;
}

}  // namespace

std::string ItemDailyQuest::text() const {
    constexpr std::string_view Slot = "{0}";
    // Only the first slot is filled. A name without one, such as a word hunt that already has its
    // word, comes back unchanged.
    const size_t at = Name.find(Slot);
    return at == Name.npos ? Name : std::string{Name}.replace(at, Slot.size(), fmt::format("{}", ValueRequest));
}

void ItemDailyQuest::Reset() {
    IsSelect = CanClaim = IsClaimed = false;
    CurrentValue = 0;
    TypeReward = DAILYQUESTREWARD_TYPE::NONE;
    CurrentValueReward = 0;
}

// Starts from the template rather than from the current name, so it can be called again with
// another word. The word is not part of the saved record, so loading does not bring it back.
void ItemDailyQuest::NameAfterWord(std::string_view word) {
    Name = fmt::format(WordHuntText, word);
}

ItemDailyQuest* DailyQuestData::FindSelected(DAILYQUEST_TYPE type, bool canClaim) {
    for (ItemDailyQuest& quest : listDailyQuests) {
        if (quest.Type == type && quest.IsSelect && quest.CanClaim == canClaim) return &quest;
    }
    return nullptr;
}

void DailyQuestData::OnChangeValue(DAILYQUEST_TYPE type, float value) {
    for (ItemDailyQuest& quest : listDailyQuests) {
        // A claimable quest is frozen, so a poorer run later in the day cannot take back a target
        // already met.
        if (quest.Type != type || !quest.IsSelect || quest.CanClaim) continue;
        // With 3 on the counter, a report of 1 makes 4 for NITRO but leaves 1 for HIGHRISK.
        quest.CurrentValue = NeedsOneRun(type) ? value : quest.CurrentValue + value;
        // The progress is rounded first, so a fraction lost in adding up floats need not keep the
        // quest from completing.
        quest.CanClaim = RoundTo(quest.CurrentValue, 1) >= quest.ValueRequest;
    }
}

void DailyQuestData::UpdateNotification(DAILYQUEST_TYPE type, bool isShow) {
    for (ItemDailyQuest& quest : listDailyQuests) {
        // Unlike OnChangeValue, this also reaches a claimable quest, and it stops at the first
        // match.
        if (quest.Type != type || !quest.IsSelect) continue;
        quest.IsNotification = isShow;
        return;
    }
}

void DailyQuestData::ResetAll() {
    for (ItemDailyQuest& quest : listDailyQuests) quest.Reset();
}

void DailyQuestData::UpdateFromSaveData(const std::vector<ItemDailyQuestSave>& saveData) {
    // Goes through the records, not the quests: a quest without a record keeps the state it has.
    for (const ItemDailyQuestSave& saved : saveData) {
        ItemDailyQuest* quest = FindBy(listDailyQuests, &ItemDailyQuest::ID, saved.id);
        if (!quest) continue;
        quest->IsSelect = saved.isSelect;
        quest->CanClaim = saved.canClaim;
        quest->IsClaimed = saved.isClaimed;
        quest->CurrentValue = saved.currentValue;
        quest->TypeReward = saved.typeReward;
        quest->CurrentValueReward = saved.currentValueReward;
    }
}

std::vector<ItemDailyQuestSave> DailyQuestData::SaveDataList() const {
    std::vector<ItemDailyQuestSave> saved;
    for (const ItemDailyQuest& quest : listDailyQuests) {
        saved.push_back({quest.ID, quest.IsSelect, quest.CanClaim, quest.IsClaimed, quest.CurrentValue,
                         quest.TypeReward, quest.CurrentValueReward});
    }
    return saved;
}

void DailyQuestData::ForceData() {
    int id = 0;
    for (ItemDailyQuest& quest : listDailyQuests) {
        quest.ID = ++id;
        if (const char* text = TextOf(quest.Type)) quest.Name = text;
    }
}

}  // namespace nm
