/*
 * Prepares the prize lists: numbers and names their entries, picks icons by kind of prize and adds
 * up what the event ladder gives. The wheel's milestones also keep a claimed flag, which is saved
 * and loaded by ID. Numbering the wheel clears those flags, so it has to come before loading a
 * save, not after.
 */
#include "core/data/catalogues/reward_data.h"

#include "core/data/catalogues/find_by.h"
#include "core/data/enum_names.h"

namespace nm {

void DailyRewardData::ForceData() {
    int number = 0;
    for (DailyRewardItem& day : listDailyRewards) {
        day.index = ++number;
        day.name = "Day " + std::to_string(number);
    }
}

void GachaData::ResetTotalReward() {
    for (TotalRewardModel& milestone : listTotalGacha) milestone.ResetValue();
}

// A milestone that no record mentions keeps its flag.
void GachaData::UpdateFromSaveData(const std::vector<TotalRewardModelSave>& saveData) {
    for (const TotalRewardModelSave& saved : saveData) {
        if (TotalRewardModel* milestone = FindBy(listTotalGacha, &TotalRewardModel::ID, saved.ID))
            milestone->isClaimed = saved.isClaimed;
    }
}

std::vector<TotalRewardModelSave> GachaData::SaveDataList() const {
    std::vector<TotalRewardModelSave> saved;
    for (const TotalRewardModel& milestone : listTotalGacha) saved.push_back({milestone.ID, milestone.isClaimed});
    return saved;
}

void GachaData::ForceData() {
    // With either list empty, neither is numbered.
    if (listGacha.empty() || listTotalGacha.empty()) return;
    int number = 0;
    for (TotalRewardModel& milestone : listTotalGacha) {
        milestone.ID = ++number;
        milestone.name = "Total reward " + std::to_string(number);
        milestone.ResetValue();
    }
    number = 0;
    for (RewardModel& sector : listGacha) {
        sector.ID = ++number;
        sector.name = "Item " + std::to_string(number);
        // The kind's numeric value is the index into the icons, so their order must follow
        // GachaType. A sector whose kind lies beyond the list keeps the icon it has.
        const auto kind = static_cast<std::size_t>(sector.type);
        if (kind < listSpriteGacha.size()) sector.icon = listSpriteGacha[kind];
    }
}

void EventDataBase::ForceData() {
    if (listDatas.empty()) return;
    // The totals are counted afresh, so running this twice does not double them.
    totalGold = totalDiamond = totalSpin = totalCar = 0;
    int number = 0;
    for (EventItem& step : listDatas) {
        step.index = ++number;
        step.name = "Event " + std::to_string(number);
        switch (step.eventType) {
            case EventRewardType::GOLD:
                step.rewardIcon = goldIcon;
                totalGold += step.value;
                break;
            case EventRewardType::DIAMOND:
                step.rewardIcon = diamondIcon;
                totalDiamond += step.value;
                break;
            case EventRewardType::SPIN:
                step.rewardThumb = spinThumb;
                totalSpin += step.value;
                break;
            // Counts one car instead of adding the value, which is an ID: steps for cars 4 and 9
            // make 2, not 13.
            case EventRewardType::CAR: ++totalCar; break;
        }
    }
}

void ShopDataBase::ForceData() {
    // Entries already authored are kept with their values. Those made below start with the default
    // value of 1.
    if (!listItems.empty()) return;
    for (const std::string_view name : EnumNames<ShopCurrencyItemEvent>)
        listItems.push_back({.name = std::string(name), .eventType = *EnumNamed<ShopCurrencyItemEvent>(name)});
}

}  // namespace nm
