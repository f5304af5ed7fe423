/*
 * Works out what a booster is worth at a given level and moves the bought levels to and from the
 * save. The ladder itself stays in the catalogue; of the saved fields, loading takes back only the
 * level.
 */
#include "core/data/catalogues/item_upgrade_data.h"

#include "core/data/catalogues/find_by.h"

namespace nm {

float ItemUpgradeModel::ValueAt(int level) const {
    float value = ValueBase;
    for (const LevelItemUpgrade& step : listLevelUpgrade) {
        // Steps add up, whatever their order in the list: a base of 5 and steps worth 1, 2 and 3
        // give 8 at level 2. Level 0 gives the base alone.
        if (level >= step.ID) value += step.Value;
    }
    return value;
}

void ItemUpgradeData::UpdateFromSaveData(const std::vector<ItemUpgradeModelSave>& saveData) {
    for (ItemUpgradeModel& booster : listUpgrade) {
        const ItemUpgradeModelSave* saved = FindBy(saveData, &ItemUpgradeModelSave::type, booster.Type);
        booster.CurrentLevel = saved ? saved->currentLevel : 0;
    }
}

std::vector<ItemUpgradeModelSave> ItemUpgradeData::SaveDataList() const {
    std::vector<ItemUpgradeModelSave> saved;
    for (const ItemUpgradeModel& booster : listUpgrade)
        saved.push_back({booster.ID, booster.Name, booster.Type, booster.CurrentLevel});
    return saved;
}

}  // namespace nm
