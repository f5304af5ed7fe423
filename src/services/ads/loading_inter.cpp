/*
 * Puts an interstitial, when one is due, in front of an action. ShowInter runs the action
 * directly, hands it to the ads manager, or parks it in waiting behind a popup while an ad loads.
 * A parked request is released by ShowInterDelay, which the loaded signal, the failed signal and
 * the timeout all call.
 */
#include "services/ads/loading_inter.h"

#include "core/data/data_manager.h"
#include "core/ui/screen_stack.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ui_loading_ads.h"

namespace nm {

float LoadingInter::TimeLoadInter() {
    constexpr float DefaultTimeWait = 6;
    const DataManager* data = DataManager::Instance();
    return data ? data->remoteConfig.TimeLoadInter : DefaultTimeWait;
}

void LoadingInter::Start() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnInterLoaded.Connect(*this, &LoadingInter::ShowInterDelay);
        ads->OnInterFailed.Connect(*this, &LoadingInter::ShowInterDelay);
    }
}

void LoadingInter::ShowInter(std::string placement, Action onSuccess, bool isShow) {
    AdsController* ads = AdsController::Instance();
    const bool due = isShow && ads && ads->canRequestAds() && ads->AdsAllowed() && ads->UseAdmobInter();
    // One ad is enough: a request that finds another waiting goes straight through.
    if (!due || waiting) return Call(onSuccess);
    if (ads->PreloadInterDefault() || ads->IsInterReady()) return ads->ShowInter(placement, std::move(onSuccess));

    // Stored before the load starts, so a result signalled straight away would still find the
    // request.
    waiting = Request{std::move(placement), std::move(onSuccess)};
    ScreenStack::ShowPopup<UILoadingAds>({.hideAll = false});
    ads->LoadAdmobInter(InterName::Inter_Default);
    timeOut = After(TimeLoadInter(), [this] { ShowInterDelay(); });
}

void LoadingInter::ShowInterDelay() {
    AdsController* ads = AdsController::Instance();
    if (!ads || !waiting) return;
    // Emptying waiting first lets the earliest of the three triggers win: later ones find nothing
    // and return, so the action is not passed on twice.
    const Request request = *std::exchange(waiting, std::nullopt);
    timeOut.Stop();
    ads->ShowInter(request.placement, request.onSuccess);
}

}  // namespace nm
