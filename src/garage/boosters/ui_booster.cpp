/*
 * Lays the boosters out in two matching rows, a card to buy from above a panel of figures.
 * InitData makes the columns when they are first needed and fills them again at each showing and
 * after each purchase.
 */
#include "garage/boosters/ui_booster.h"

#include "core/data/data_manager.h"
#include "core/ui/kit/elements.h"
#include "flow/ui_manager.h"
#include "garage/boosters/item_booster.h"
#include "garage/boosters/item_booster_info.h"

namespace nm {

UIBooster::UIBooster() {
    // Put first among its siblings so that it lies behind the content.
    AddWallpaper(*this)->gameObject().SetSiblingIndex(0);
    const auto table = AddColumn(AddContentArea(content), "table").Width(1840);
    listBooster = AddRow(table, "listBooster").Height(600);
    infoBooster = AddRow(table, "infoBooster").Height(180);
}

void UIBooster::ShowStart() {
    StoreScreen::ShowStart();
    InitData(UPGRADE_TYPE::NONE);
    const auto onBack = [this] { Leave([] { UIManager::ShowHome(); }); };
    UIManager::UpdateTopBar(true, onBack, "Booster");
}

void UIBooster::InitData(UPGRADE_TYPE type) {
    const std::vector<ItemUpgradeModel>& boosters = TheData().itemUpgradeData.listUpgrade;
    for (size_t i = 0; i < boosters.size(); ++i) {
        const ItemUpgradeModel& booster = boosters[i];
        // Only a missing column is added, so later calls reuse the widgets. Column i stands for
        // booster i and its card keeps the type it was made with, so the catalogue's order must
        // not change meanwhile.
        if (i == columns.size()) {
            columns.push_back({AddWidget<ItemBooster>(listBooster, "cell", *this, booster.Type),
                               AddWidget<ItemBoosterInfo>(infoBooster, "info")});
        }
        columns[i].cell->SetData(booster);
        const bool risen = booster.Type == type;
        if (risen || type == UPGRADE_TYPE::NONE) columns[i].info->SetData(booster, risen);
    }
}

void UIBooster::OnShop() {
    UIManager::ShowShop(ShopType::GOLD);
}

}  // namespace nm
