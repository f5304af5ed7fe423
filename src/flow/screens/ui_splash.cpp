/*
 * Runs the countdown and the way out shared by the first-run questions. A choice reported through
 * OnChoice brings up the done button after a delay and, unless ForceAutoClose is set, freezes the
 * countdown. Both the done button's handler in a subclass and the timeout end in LoadGame, which
 * starts the game once per showing.
 */
#include "flow/screens/ui_splash.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/screen_stack.h"
#include "flow/route_controller.h"
#include "flow/steps/start_up.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

const RemoteConfig& remote() {
    return TheData().remoteConfig;
}

}  // namespace

UISplash::UISplash(const std::string& title) : view(gameObject(), title) {}

void UISplash::OnEnable() {
    currentTime = 0;
    isSelected = false;
    waitClose = true;
    view.btnDone->SetActive(false);
    view.txtAutoClose->SetActive(true);
}

void UISplash::ShowCompleted() {
    if (TheRoute().UseMrecLanguage) {
        TheAds().ShowMrec(MrecName::Mrec_Open, false);
    } else {
        TheAds().SetNativeAds(NativeName::Native_Language, view.nativeAds);
    }
}

void UISplash::HideStart() {
    if (TheRoute().UseMrecLanguage) TheAds().HideMrec(MrecName::Mrec_Open);
}

void UISplash::Update() {
    const float timeLeft = remote().TimeAutoCloseAge - currentTime;
    if (timeLeft >= 0) {
        // Rounding down means that the last second reads "0s"; the screen closes once the time
        // left is negative.
        view.txtAutoClose->SetText(fmt::format("Auto close and show later in {}s", FloorToInt(timeLeft)));
        // The count is for the player, who cannot see it behind an ad, the consent form or a popup.
        if ((!isSelected || ForceAutoClose) && !ScreenStack::IsCovered(*this)) currentTime += Time::delta();
    } else if (waitClose && !animating()) {
        FirebaseLogger::RegularEvent("On_wait_over_time");
        LoadGame();
    }
}

void UISplash::OnChoice() {
    // The first choice alone starts the delay, so further ones do not postpone the done button.
    if (!std::exchange(isSelected, true)) StartSequence(DelayDone());
    if (ForceAutoClose) currentTime = 0;
    view.txtAutoClose->SetActive(ForceAutoClose);
}

Sequence UISplash::DelayDone() {
    co_await WaitSeconds(remote().TimeShowCloseAge);
    view.btnDone->SetActive(true);
}

void UISplash::LoadGame() {
    // The exchange lets one call through, so a click on done and a timeout cannot both start the
    // game.
    if (std::exchange(waitClose, false)) TheRoute().startUp().InitGame();
}

}  // namespace nm
