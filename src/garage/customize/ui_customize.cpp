/*
 * Drives the customise screen: it switches tabs, points the lists and upgrade cards at the current
 * car, and shows the facts and buttons for the selected part. ShowStart builds the lists' cells
 * once, selects the car and opens the upgrade tab. Opening a part tab makes its CustomManager
 * select a cell, which comes back through OnSelectCustomize with a price and a buy action. The buy
 * button runs that action, and the list then reports success through OnBuySuccess.
 */
#include "garage/customize/ui_customize.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/catalogues/find_by.h"
#include "core/data/data_manager.h"
#include "core/data/enum_names.h"
#include "core/ui/car_infor.h"
#include "engine/base/format.h"
#include "flow/ui_manager.h"
#include "garage/cars/ui_garage.h"
#include "garage/customize/custom_manager.h"
#include "garage/customize/input_number.h"
#include "garage/customize/ui_select_customize.h"
#include "garage/customize/ui_upgrade.h"
#include "garage/customize/upgrade_manager.h"
#include "garage/showroom/garage_controler.h"
#include "garage/widgets/celebration.h"

namespace nm {

UICustomize::UICustomize() : changeText(*AddWidget<InputNumber>(*this, "changeText")) {
    for (const View::TabButton& tab : view.listButtonManager) {
        tab.button->onClick.Connect(*this, [this, type = tab.type] { OnSelectCustomizeManager(type, false); });
    }
    view.btnBuy->onClick.Connect(*this, &UICustomize::OnBuy);
    view.btnChangeSizeRim->onClick.Connect(*this, &UICustomize::ChangeSizeRim);
    view.btnChangeText->onClick.Connect(*this, &UICustomize::ShowChangeText);
    changeText.onClosed.Connect(*this, &StoreScreen::AnimShow);
}

void UICustomize::ShowStart() {
    StoreScreen::ShowStart();
    // The cells must exist before PrepareShow, which marks them owned or locked for the car. The
    // flag keeps a second visit from adding them again.
    if (!std::exchange(onInitComplete, true)) {
        for (CustomManager* list : view.listCustomizeManager) list->InitCustomizeList(*this);
    }
    PrepareShow();
    OnSelectCustomizeManager(CustomizeType::Power, true);
}

void UICustomize::HideStart() {
    StoreScreen::HideStart();
    // Hidden directly instead of through OnCancel, so onClosed does not fire and bring the screen
    // back while it is being hidden.
    changeText.SetActive(false);
    ResetLastUI();
}

void UICustomize::PrepareShow() {
    const auto onShop = [] { GarageControler::OnChangeCam(CustomizeType::Home); };
    UIManager::UpdateTopBar(
        true, [this] { OnBack(); }, "", true, onShop);
    // Only an owned car is customised, and selecting one in the garage has made it the current car.
    OnSelectCar(TheData().CurrentCar());
}

void UICustomize::OnSelectCar(CarModel& car) {
    currentCar = &car;
    view.contentUpgrade->OnSelectCar(car);
    for (CustomManager* list : view.listCustomizeManager) list->OnResetItemStatus(car);
    tabOf(CustomizeType::Color).button->SetActive(car.canUseColor);
    tabOf(CustomizeType::Spoiler).button->SetActive(car.canUseSpoiler);
}

void UICustomize::OnBack() {
    Leave([this] {
        GarageControler::OnChangeCam(CustomizeType::None, currentCustomizeType == CustomizeType::Power);
        UIManager::ShowPopup<UIGarage>();
    });
}

const UICustomize::View::TabButton& UICustomize::tabOf(CustomizeType type) const {
    return *FindBy(view.listButtonManager, &View::TabButton::type, type);
}

// Works by position, so the enumerators of the five kinds must run from 0 in the order of
// PartKinds. A negative value turns huge in the cast and yields null too.
CustomManager* UICustomize::listOf(CustomizeType type) const {
    const auto index = static_cast<size_t>(type);
    return index < view.listCustomizeManager.size() ? view.listCustomizeManager[index] : nullptr;
}

RectTransform& UICustomize::powerUpgradeButton() const {
    return contentUpgrade().upgradeManager.GetPowerUpgradeBtn();
}

void UICustomize::UpgradePower() {
    contentUpgrade().upgradeManager.UpgradePower();
}

RectTransform& UICustomize::paintCell(int colorId) const {
    return listOf(CustomizeType::Color)->GetItem(colorId)->rectTransform();
}

void UICustomize::PickPaint(int colorId) {
    CustomManager& paints = *listOf(CustomizeType::Color);
    paints.OnItemChange(paints.GetItem(colorId));
}

void UICustomize::OpenPaintTab(int colorId) {
    OnSelectCustomizeManager(CustomizeType::Color, false);
    CustomManager& paints = *listOf(CustomizeType::Color);
    // Opening the tab scrolls to the paint it selects, so the wanted one is brought into view
    // afterwards; it is shown, not selected.
    paints.BringIntoView(*paints.GetItem(colorId));
}

// Leaves None behind, so that the next OnSelectCustomizeManager does not mistake the same tab for
// one already open. A second call finds None and does nothing.
void UICustomize::ResetLastUI() {
    const CustomizeType open = std::exchange(currentCustomizeType, CustomizeType::None);
    if (open == CustomizeType::None) return;
    tabOf(open).button->SetSelected(false);
    if (CustomManager* list = listOf(open)) list->OnHide();
    onBuy = nullptr;
}

void UICustomize::OnSelectCustomizeManager(CustomizeType type, bool keepRotation) {
    if (type == currentCustomizeType) return;
    ResetLastUI();
    // Set before OnShow, because the selection it starts ends in UpdateUIButton, which picks the
    // buttons by this type.
    currentCustomizeType = type;
    CustomManager* list = listOf(type);
    GarageControler::OnChangeCam(list ? type : CustomizeType::None, keepRotation);
    view.contentUpgrade->SetActive(!list);
    view.contentCustomize->SetActive(list);
    tabOf(type).button->SetSelected(true);
    if (list) {
        list->OnShow();
    } else {
        // Parts fitted on other tabs may have changed the car's bonuses since OnSelectCar.
        view.contentUpgrade->carInfor.SetCarInfo(*currentCar);
    }
    UIManager::UpdateTopBar(true, nullptr, tabOf(type).title);
}

void UICustomize::OnSelectCustomize(UISelectCustomize& cell, Price price, Action buy) {
    currentCustomize = &cell;
    onBuy = cell.isOwner() ? nullptr : std::move(buy);
    view.btnBuy->SetText(std::to_string(price.amount));
    view.btnBuy->SetIcon(Sprite::Svg(CurrencyIcon(price.currency)));
    ShowPartFacts();
    UpdateUIButton();
}

void UICustomize::ShowPartFacts() {
    const ItemDataBase& part = currentCustomize->itemData;
    view.txtPartName->SetText(ToUpper(part.Name));
    view.inforExtraPower->SetActive(currentCustomize->hasBonus());
    view.txtExtraPower->SetText(fmt::format("Extra {}% {}", ToText(part.extraPower), NameOf(part.powerType)));
}

// An owned part shows the tag, since selecting it has fitted it. Owned rims and tyres add the size
// button and an owned plate the text button; an owned paint or spoiler leaves no button.
void UICustomize::UpdateUIButton() {
    const bool owned = currentCustomize->isOwner();
    const bool onWheels = currentCustomizeType == CustomizeType::Rim || currentCustomizeType == CustomizeType::Tire;
    view.fitted->SetActive(owned);
    view.btnBuy->SetActive(!owned);
    view.btnChangeText->SetActive(owned && currentCustomizeType == CustomizeType::Plate);
    view.btnChangeSizeRim->SetActive(owned && onWheels);
    view.btnChangeSizeRim->SetText(fmt::format("RIM SIZE: {}", NameOf(currentCar->SizeOfRim)));
}

void UICustomize::OnBuy() {
    Call(onBuy);
}

void UICustomize::OnBuySuccess() {
    SoundFX::upgradeAndBuySnd();
    GarageControler::OnBuyItem();
    UIManager::BoomAnim(&view.btnBuy->rectTransform());
    view.celebration->Play("LOOKING GOOD!", currentCustomize->itemData.Name);
    UpdateUIButton();
}

void UICustomize::ChangeSizeRim() {
    // Steps round the sizes: with three names, 0 goes to 1, 1 to 2 and 2 back to 0. The values
    // must run from 0 without gaps.
    const size_t next = (static_cast<size_t>(currentCar->SizeOfRim) + 1) % EnumNames<SizeRim>.size();
    currentCar->SizeOfRim = static_cast<SizeRim>(next);
    TheData().Save();
    GarageControler::OnSizeChange();
    UpdateUIButton();
}

void UICustomize::ShowChangeText() {
    changeText.OnInputNumber();
    AnimHide();
}

}  // namespace nm
