#pragma once

#include <string>
#include <vector>

#include "core/data/save/saved_records.h"

namespace nm {

// One step of a booster's ladder.
struct LevelItemUpgrade {
    int ID = 0;       // the level, from 1
    float Value = 0;  // added once the level is reached
    PRICE_TYPE UpdateType = PRICE_TYPE::GOLD;
    float PriceBase = 0;
};

// One booster. Its value is how many seconds its pickup lasts; for INCOME, a percentage added to the gold earned.
struct ItemUpgradeModel {
    int ID = 0;
    std::string Name;
    UPGRADE_TYPE Type = UPGRADE_TYPE::NONE;
    std::string Thumb;  // icon name
    float ValueBase = 0;
    int CurrentLevel = 0;  // steps bought
    std::vector<LevelItemUpgrade> listLevelUpgrade;

    bool isMax() const { return CurrentLevel >= std::ssize(listLevelUpgrade); }
    float ValueAt(int level) const;
};

struct ItemUpgradeData {
    std::vector<ItemUpgradeModel> listUpgrade;

    // Matched by type, not by ID. A booster that the save does not mention goes back to level 0.
    void UpdateFromSaveData(const std::vector<ItemUpgradeModelSave>& saveData);
    std::vector<ItemUpgradeModelSave> SaveDataList() const;
};

}  // namespace nm
