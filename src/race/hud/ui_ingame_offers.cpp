// What the HUD offers the player: nitro for an ad, help with a hard level, a super car, a way to steer.

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/ui/car_looks.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_anim_popup.h"
#include "core/ui/ui_toast.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "flow/route_controller.h"
#include "flow/steps/race_launch.h"
#include "race/game_race_controller.h"
#include "race/hud/select_control.h"
#include "race/hud/touch_controls.h"
#include "race/hud/ui_ingame_controller.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

// The toast text below spells this number out, so the two must change together. The text is also
// shown for MoreNitro, where the race controller does the granting.
constexpr int NitroForAnAd = 2;
constexpr const char* NitroToast = "GET 2 NITRO";

// Seconds.
constexpr float AdButtonLock = 1;
constexpr float SuperCarTime = 3;

}  // namespace

// Both btnContinue and the panel's own close button lead to OnContinueGame, so closing the
// hard-level offer counts as declining the help.
void UIIngameController::ConnectOffers() {
    view.inputPannel->nitroAdReward->onClick.Connect(*this, &UIIngameController::WatchAdNitro);
    view.btnExtraTime->onClick.Connect(*this, &UIIngameController::OnExtraTime);
    view.btnExtraNitro->onClick.Connect(*this, &UIIngameController::OnExtraNitro);
    view.btnExtraSpeed->onClick.Connect(*this, &UIIngameController::OnExtraSpeed);
    view.btnContinue->onClick.Connect(*this, &UIIngameController::OnContinueGame);
    view.levelHardObj->btnClose->onClick.Connect(*this, &UIIngameController::OnContinueGame);
    view.selectControlUI->onSelected.Connect(*this, &UIIngameController::SelectControlDone);
}

// Without an AdsController the press is simply dropped, and no reward is asked for.
void UIIngameController::AskForAd(ADTYPE purpose) {
    if (AdsController* ads = AdsController::Instance()) ads->ShowReward(purpose);
}

void UIIngameController::WatchAdNitro() {
    // The race test comes first, so a press outside a race leaves the flag alone. In a race the
    // exchange reads and clears it in one step, and a second press within the lock finds false and
    // returns.
    if (!raceController->isRace() || !std::exchange(canPressAdsBtn, false)) return;
    Tweens::Delay(*this, AdButtonLock, [this] { canPressAdsBtn = true; });
    ClearCached();
    AskForAd(ADTYPE::BuyNitroIngame);
}

// The two hard-level rewards close that panel first and leave the granting to the race controller.
// BuyNitroIngame is asked for in mid-race, so it has no panel to close.
void UIIngameController::OnReward(ADTYPE reward) {
    switch (reward) {
        case ADTYPE::BuyNitroIngame: UIToast::Toast(NitroToast); return UpdateNitro(NitroForAnAd, true);
        case ADTYPE::MoreTime:
            CloseLevelHard();
            raceController->OnExtraTime();
            return UIToast::Toast("+ 30s");
        case ADTYPE::MoreNitro:
            CloseLevelHard();
            raceController->OnExtraNitro();
            return UIToast::Toast(NitroToast);
        case ADTYPE::MoreSpeed: raceController->route.launch().TrySuperCar(); return;
        default: return;
    }
}

// This ends a frame after the panel opens, not when the player has answered. The answer arrives
// later through the buttons or OnReward.
Sequence UIIngameController::ShowLevelHard() {
    isRacing = false;
    view.levelHardObj->SetActive(true);
    SoundFX::levelHardWarningSnd();
    co_await NextFrame();
}

void UIIngameController::CloseLevelHard() const {
    view.levelHardObj->anim->AnimOut([&offer = *view.levelHardObj] { offer.SetActive(false); });
}

void UIIngameController::OnExtraTime() {
    AskForAd(ADTYPE::MoreTime);
}

void UIIngameController::OnExtraNitro() {
    AskForAd(ADTYPE::MoreNitro);
}

void UIIngameController::OnExtraSpeed() {
    AskForAd(ADTYPE::MoreSpeed);
}

void UIIngameController::OnContinueGame() {
    CloseLevelHard();
    raceController->OnContinueGame();
}

// With canShow false or no car, the texts, the sound and the three-second wait are skipped, but
// the closing steps still run.
Sequence UIIngameController::ShowSuperCarInfor(bool canShow, const CarModel* car) {
    isRacing = false;
    UIAnimPopup& banner = *view.supperCarInfor;
    if (canShow && car) {
        view.supperCarName->SetText(ToUpper(car->Name));
        view.supperCarThumb->SetSprite(CarPicture(*car));
        banner.SetActive(true);
        SoundFX::superCarSnd();
        co_await WaitSeconds(SuperCarTime);
    }
    // The closing animation is not awaited, so the sequence can end while it still plays.
    banner.AnimOut([&banner] { banner.SetActive(false); });
    co_await WaitFixedUpdate();
}

Sequence UIIngameController::ShowSelectControlUI() {
    view.selectControlUI->OnStartShow();
    co_await WaitEndOfFrame();
}

void UIIngameController::SelectControlDone() {
    raceController->GameStartConfig();
}

}  // namespace nm
