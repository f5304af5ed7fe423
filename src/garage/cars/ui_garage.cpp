/*
 * Runs the garage screen, where at most one tab and its car list are open. The open list reports
 * its selected car to OnSelectCar, which redraws the details and the buttons. A tap on the buy
 * button is judged by JudgeCarPurchase; buying at once and completing the required ads both end in
 * Purchase. The lists get their cells at the first showing, and ad rewards are heard only while
 * the screen is enabled. Hiding closes the tab and takes a locked car off the stand.
 */
#include "garage/cars/ui_garage.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/ui/car_infor.h"
#include "core/ui/ui_toast.h"
#include "flow/route_controller.h"
#include "flow/steps/after_race_checks.h"
#include "flow/ui_manager.h"
#include "garage/cars/car_manager.h"
#include "garage/cars/special_feature.h"
#include "garage/customize/ui_customize.h"
#include "garage/showroom/garage_controler.h"
#include "garage/widgets/celebration.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

// Puts the player's own car on the stand, whichever car is being browsed.
void ShowCurrentCar() {
    GarageControler::OnSelectCar(&TheData().CurrentCar());
}

}  // namespace

UIGarage::UIGarage() {
    view.btnBuy->onClick.Connect(*this, &UIGarage::OnBuy);
    view.btnCustomize->onClick.Connect(*this, &UIGarage::OnCustomize);
    for (size_t tab = 0; tab < TabCount; ++tab) {
        const auto select = [this, tab] { OnSelectCarManager(static_cast<GarageType>(tab)); };
        view.listButtonManager[tab]->onClick.Connect(*this, select);
    }
}

UIGarage* UIGarage::Instance() {
    return UIManager::GetUI<UIGarage>();
}

void UIGarage::OnEnable() {
    // Connected at each enable and dropped at each disable, so a reward does not reach a screen
    // that is switched off. The screen also works without an ads controller.
    if (AdsController* ads = AdsController::Instance())
        ads->OnRewardComplete.Connect(*this, &UIGarage::OnClaimCarReward);
}

void UIGarage::OnDisable() {
    StoreScreen::OnDisable();
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Disconnect(*this);
}

void UIGarage::ShowStart() {
    StoreScreen::ShowStart();
    // The exchange gives back the old flag, so this runs at the first showing only; a second
    // InitCarList would append every car's cell again.
    if (!std::exchange(onInitComplete, true)) {
        for (CarManager* list : view.listCarManager) list->InitCarList(*this);
    }
    UIManager::AnimFadeHome(false, false);
    const auto onShop = [] {
        ShowCurrentCar();
        GarageControler::OnChangeCam(CustomizeType::Home);
    };
    UIManager::UpdateTopBar(
        true, [this] { OnBack(); }, "GARAGE", true, onShop);
    // HideStart leaves no tab open, so this is not mistaken for the tab already shown, and the
    // list selects its car anew.
    OnSelectCarManager(GarageType::MyCar);
}

void UIGarage::HideStart() {
    StoreScreen::HideStart();
    CloseTab();
    // The top bar's other screens replace this one too, and must not leave a car on the stand that is not the player's.
    const GarageControler* garage = GarageControler::Instance();
    if (garage && garage->currentCar && !garage->currentCar->Unlock) ShowCurrentCar();
}

void UIGarage::OnBack() {
    Leave([] {
        ShowCurrentCar();
        GarageControler::OnChangeCam(CustomizeType::Home, true, 1, true);
        UIManager::AnimFadeHome(true, false);
        UIManager::ShowHome();
    });
}

void UIGarage::OnCustomize() {
    UIManager::ShowPopup<UICustomize>();
}

void UIGarage::CloseTab() {
    // Cleared before the list is told to hide, so a further call finds None and returns. HideStart
    // may therefore call this with no tab open.
    const GarageType open = std::exchange(currentGarageType, GarageType::None);
    if (open == GarageType::None) return;
    view.listButtonManager[static_cast<size_t>(open)]->SetSelected(false);
    view.listCarManager[static_cast<size_t>(open)]->OnHide();
}

void UIGarage::OnSelectCarManager(GarageType type) {
    // A tap on the open tab changes nothing, which keeps the car selected there.
    if (type == currentGarageType) return;
    CloseTab();
    if (type == GarageType::None) return;
    currentGarageType = type;
    view.listButtonManager[static_cast<size_t>(type)]->SetSelected(true);
    // Showing a list also selects a car in it, and that comes back through OnSelectCar to fill in
    // the details.
    view.listCarManager[static_cast<size_t>(type)]->OnShow();
}

void UIGarage::OnSelectCar(UISelectCar* cell) {
    if (!cell) return;
    currentCar = cell;
    view.carInfor->SetCarInfo(*cell->carData);
    UpdateUIButton();
}

void UIGarage::UpdateUIButton() {
    const CarModel& car = *currentCar->carData;
    view.groupButtonIfOwner->SetActive(car.Unlock);
    // This button sits inside groupButtonIfOwner, so it is seen only for a car that is owned and
    // is not of the EVENTS kind.
    view.btnCustomize->SetActive(car.UnlockType != PRICE_TYPE::EVENTS);
    view.btnBuy->SetActive(!car.Unlock);
    ShowSpecialFeature(car);
    if (!car.Unlock) ShowOffer(car);
}

void UIGarage::ShowSpecialFeature(const CarModel& car) {
    const SpecialFeature feature = DescribeSpecialFeature(car);
    view.specialFeature->SetActive(!feature.text.empty());
    if (feature.text.empty()) return;
    view.txtSpecialFeature->SetText(feature.text);
    view.iconSpecialFeature->SetSprite(Sprite::Svg(feature.icon));
}

void UIGarage::ShowOffer(const CarModel& car) {
    const bool locked = IsCarLockedByLevel(car, ThePlayer());
    const std::optional<Price> price = CarPrice(car);
    view.lockBtnBuy->SetActive(locked);
    view.txtRequireLevel->SetActive(locked);
    view.txtRequireLevel->label.SetText(fmt::format("REQUIRE LEVEL {}", car.levelRequire));

    LabelButton& button = *view.btnBuy;
    if (car.UnlockType == PRICE_TYPE::ADS) {
        button.SetKind(ButtonKind::Ad);
        button.SetIcon(Sprite::Icon("play-circle"));
    } else {
        button.SetKind(locked ? ButtonKind::Normal : ButtonKind::Primary);
        // One button serves all cars, so an empty sprite is set to remove the icon that the
        // previous car left.
        button.SetIcon(price ? Sprite::Svg(CurrencyIcon(price->currency)) : Sprite{});
    }
    // A car without a currency price shows a label instead, which for ad cars is refreshed after
    // each ad.
    button.SetText(price ? std::to_string(price->amount) : CarPriceLabel(car));
    // Depends on the icon, so it must follow the branches above.
    button.SetFontSize(button.icon.sprite() ? Type::Title.size : Type::Number.size);
}

void UIGarage::UpdateAdsCountProgress() {
    view.btnBuy->SetText(CarPriceLabel(*currentCar->carData));
}

void UIGarage::OnBuy() {
    if (!currentCar) return;
    const CarModel& car = *currentCar->carData;
    const CarVerdict verdict = JudgeCarPurchase(car, ThePlayer());
    switch (verdict.kind) {
        case CarVerdict::Kind::Buy: return Purchase();
        case CarVerdict::Kind::Refuse: return UIToast::Toast(verdict.refusal, false, ToastType::Error);
        // Relies on this verdict being given only to a car with a price, as the optional is read
        // without a test.
        case CarVerdict::Kind::ShortOfMoney: return ShowBuyFail(ShopFor(CarPrice(car)->currency));
        case CarVerdict::Kind::WatchAd:
            // Nothing is granted here: the reward arrives later through OnRewardComplete, in
            // OnClaimCarReward.
            if (AdsController* ads = AdsController::Instance()) ads->ShowReward(ADTYPE::ClaimCarGara);
            return;
        case CarVerdict::Kind::Nothing: return;
    }
}

void UIGarage::OnClaimCarReward(ADTYPE type) {
    // The signal carries the ad's type, and only the garage's own kind counts towards a car.
    if (type != ADTYPE::ClaimCarGara || !currentCar) return;
    CarModel& car = *currentCar->carData;
    // The player may have moved on to another car while the ad was loading.
    if (JudgeCarPurchase(car, ThePlayer()).kind != CarVerdict::Kind::WatchAd) return;
    ++car.CurrentAds;
    UpdateAdsCountProgress();
    UIManager::BoomAnim(&view.btnBuy->rectTransform());
    // For these cars Price is a number of ads: with a Price of 3, the third reward raises
    // CurrentAds from 2 to 3 and unlocks the car, while the first two only move the label.
    if (car.CurrentAds >= car.Price) Purchase();
}

// Needs a selected car, which both callers have checked, and does not judge the purchase again.
void UIGarage::Purchase() {
    CarModel& car = *currentCar->carData;
    SoundFX::upgradeAndBuySnd();
    currentCar->OnBuySuccess();
    TheRoute().checks().OnBuyCar(car);
    // Paying or saving comes after the steps above, so that what is written holds their changes. A
    // car without a price has no payment, so the save is asked for directly.
    if (const std::optional<Price> price = CarPrice(car)) {
        Pay(*price);
    } else {
        TheData().Save();
    }
    GarageControler::OnUnlockCar();
    OnBuyCarSuccess();
}

void UIGarage::OnBuyCarSuccess() {
    UpdateUIButton();
    view.celebration->PlayGrand("NEW CAR!", currentCar->carData->Name);
}

}  // namespace nm
