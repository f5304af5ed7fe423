#pragma once

#include <vector>

#include "garage/store_screen.h"

namespace nm {

class ItemBooster;
class ItemBoosterInfo;

// Where the player buys levels of the boosters with gold.
class UIBooster : public StoreScreen {
public:
    UIBooster();

    // Refreshes the cards, and animates the panel of the booster that has just risen; with NONE, every panel.
    void InitData(UPGRADE_TYPE type);

private:
    struct Column {
        ItemBooster* cell;
        ItemBoosterInfo* info;
    };

    void ShowStart() override;
    void OnShop() override;

    RectTransform* listBooster;
    RectTransform* infoBooster;
    std::vector<Column> columns;
};

}  // namespace nm
