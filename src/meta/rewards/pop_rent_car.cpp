/*
 * Offers a car for a limited number of plays and closes after five seconds without an answer.
 * GetCarInfor fills the view and opens the offer, and ShowCompleted brings the elements in and
 * starts the countdown. Renting stops the clock and asks for an ad, whose reward posts Grant and
 * closes the popup. Declining and running out of time both go through OnBackClick.
 */
#include "meta/rewards/pop_rent_car.h"

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/rules/unlocks.h"
#include "core/ui/car_looks.h"
#include "core/ui/ui_anim.h"
#include "engine/base/dispatch.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "garage/showroom/garage_controler.h"
#include "meta/common/flourishes.h"
#include "services/ads/ad_names.h"

namespace nm {
namespace {

constexpr int TimeAutoHide = 5;

}  // namespace

PopRentCar::PopRentCar() : currentAdsType(ADTYPE::RentCarSuggestion) {
    fadesHome = false;
    UseFrame(*view.frame);
    view.rentButton->onClick.Connect(*this, &PopRentCar::OnRentClick);
    view.backButton->onClick.Connect(*this, &PopRentCar::OnBackClick);
}

void PopRentCar::GetCarInfor(CarModel* car, ADTYPE rewardType) {
    // A null car changes nothing: the previous offer and its isActive stay as they were.
    if (!car) return;
    currentCar = car;
    currentAdsType = rewardType;
    isActive = true;
    view.carThumb->SetSprite(CarPicture(*car));
    view.carName->SetText(ToUpper(car->Name));
    view.carSpeed->SetText(ToText(car->maxSpeed().value) + "km/h");
    view.carTime->SetText(std::to_string(TheData().gameConfig.rentTime) + " PLAYS");
    view.countText->SetText(TimeAutoHide);
    view.countImage->SetFill(1);
    // Puts the elements in their starting state now, so that they are not seen in place before
    // ShowCompleted animates them in.
    for (UIAnimBase* element : view.listAnim) element->PreAnimIn();
}

void PopRentCar::ShowCompleted() {
    SoundFX::noticeSnd();
    for (UIAnimBase* element : view.listAnim) element->AnimIn();
    countDown = StartSequence(CountDown());
}

Sequence PopRentCar::CountDown() {
    for (int left = TimeAutoHide; left > 0; --left) {
        view.countAnim->Show();
        view.countText->SetText(left);
        // The ring drains one fifth per second: at 5 left it runs from 1 to 4/5 = 0.8, and at 1
        // left it reaches 0. The cast prevents an integer division, which would give 0 each time.
        const float share = static_cast<float>(left - 1) / TimeAutoHide;
        co_await WaitFor(Tweens::Fill(*this, *view.countImage, share, 1).SetEase(Ease::Linear));
    }
    OnBackClick();
}

// The sequence and the ring's tween are separate, so both have to be stopped.
void PopRentCar::StopCountDown() {
    countDown.Stop();
    Tweens::Kill(*view.countImage);
}

// isActive stays true here, so if the ad brings no reward the player can still rent or go back.
// The countdown does not resume.
void PopRentCar::OnRentClick() {
    if (!isActive) return;
    StopCountDown();
    ShowRewardAd(currentAdsType);
}

void PopRentCar::OnBackClick() {
    // The exchange lets only the first call through, so a click and the end of the countdown
    // cannot both close the popup.
    if (!std::exchange(isActive, false)) return;
    StopCountDown();
    Close();
}

void PopRentCar::OnReward(ADTYPE purpose) {
    if (purpose != ADTYPE::RentCarGarage && purpose != ADTYPE::RentCarSuggestion) return;
    Dispatch::Post(*this, [this] { Grant(); });
    Close();
}

void PopRentCar::Grant() {
    GarageControler::OnUnlockCar();
    SoundFX::upgradeAndBuySnd();
    isActive = false;
    if (!currentCar) return;
    // The rental and the selection come before Save so that both are in it, and the garage is told
    // last, when the data is already up to date.
    RentCar(*currentCar, TheData().gameConfig.rentTime);
    TheData().SetCurrentCar(currentCar);
    TheData().SetCurrentCarIndex(currentCar->ID);
    TheData().Save();
    GarageControler::OnSelectCar(currentCar);
}

}  // namespace nm
