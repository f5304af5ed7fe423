/*
 * Runs one tab's list of parts through the PartKind it was built with, so the same code serves
 * paint, rims, tyres, spoilers and plates. InitCustomizeList makes the cells, OnResetItemStatus
 * sets the car and marks what it owns, and OnShow selects the fitted part; the steps rely on that
 * order. A click goes through OnItemChange to OnSelectItem, which hands the screen a price and a
 * callback to OnBuy.
 */
#include "garage/customize/custom_manager.h"

#include "core/data/data_manager.h"
#include "garage/customize/part_kinds.h"
#include "garage/customize/ui_customize.h"
#include "garage/customize/ui_select_customize.h"

namespace nm {

void CustomManager::InitCustomizeList(UICustomize& screen) {
    uiCustomize = &screen;
    for (const ItemDataBase* part : kind.Parts(TheData())) {
        UISelectCustomize* cell = AddWidget<UISelectCustomize>(scrollRect, "cell", *part, kind.Thumb(*part));
        cell->onClick.Connect(*this, [this, cell] { OnItemChange(cell); });
        listUICustomize.push_back(cell);
    }
}

void CustomManager::OnResetItemStatus(CarModel& car) {
    currentCar = &car;
    for (UISelectCustomize* cell : listUICustomize) cell->UpdateUnlockStatus(kind.IsOwned(car, cell->itemData));
}

UISelectCustomize* CustomManager::GetItem(int id) const {
    const auto found = std::ranges::find(listUICustomize, id, [](const auto* cell) { return cell->itemData.ID; });
    return found == listUICustomize.end() ? nullptr : *found;
}

// The car stores the ID of its fitted part, not a position, so an ID that no cell carries gives
// null.
UISelectCustomize* CustomManager::fittedCell() const {
    return GetItem(currentCar->*kind.fitted);
}

Price CustomManager::price() const {
    return kind.PriceOf(currentCar->itemPricesList, currentCustomize->itemData.ID);
}

void CustomManager::OnShow() {
    Open();
    OnItemChange(fittedCell());
}

void CustomManager::OnHide() {
    const UISelectCustomize* fitted = fittedCell();
    kind.Preview(fitted ? &fitted->itemData : nullptr);
    Close([this] {
        if (currentCustomize) currentCustomize->DeActive();
        currentCustomize = nullptr;
    });
}

// Null needs a list that is not empty, since front() has nothing to return otherwise. A click on
// the selected cell stops early, so it neither previews nor scrolls again.
void CustomManager::OnItemChange(UISelectCustomize* cell) {
    if (!cell) cell = listUICustomize.front();
    if (cell == currentCustomize) return;
    if (currentCustomize) currentCustomize->DeActive();
    currentCustomize = cell;
    cell->Active();
    OnSelectItem();
}

void CustomManager::OnSelectItem() {
    const ItemDataBase& part = currentCustomize->itemData;
    if (currentCustomize->isOwner()) kind.Fit(*currentCar, part);
    kind.Preview(&part);
    uiCustomize->OnSelectCustomize(*currentCustomize, price(), [this] { OnBuy(); });
    AutoScroll();
}

void CustomManager::AutoScroll() {
    BringIntoView(*currentCustomize);
}

void CustomManager::OnBuy() {
    if (!currentCustomize || currentCustomize->isOwner()) return;
    if (!CanAfford(ThePlayer(), price())) {
        return uiCustomize->ShowBuyFail(ShopFor(price().currency));
    }
    // The part is booked first, because paying saves.
    OnBuySuccess();
    StoreScreen::Pay(price());
}

void CustomManager::OnBuySuccess() {
    kind.Grant(*currentCar, currentCustomize->itemData);
    // The cell has to become owned before the screen hears of it, because the screen reads
    // isOwner() to swap its buttons.
    currentCustomize->OnBuySuccess();
    uiCustomize->OnBuySuccess();
}

}  // namespace nm
