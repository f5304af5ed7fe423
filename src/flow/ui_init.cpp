/*
 * Connects the ad and save signals to the toasts and loading screen that tell the player of them,
 * then covers the start-up with the loading screen. The connections come first, so that a signal
 * raised while that screen is up already has its listener.
 */
#include "flow/ui_init.h"

#include "core/data/data_manager.h"
#include "core/ui/ui_toast.h"
#include "flow/screens/ui_loading.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

// The consent form promised no ads and none of their bonuses; this says where that choice can be changed.
constexpr const char* AdsDeclinedNotice = "Ads are off because you declined them. Settings > Privacy turns them on";

}  // namespace

void UIInit::Start() {
    AdsController& ads = TheAds();
    ads.OnRewardNotReady.Connect(*this, [] { UIToast::Toast("Video not available. Please try again later"); });
    ads.OnRewardDeclined.Connect(*this, [] { UIToast::Toast(AdsDeclinedNotice); });
    ads.OnAppOpenLoad.Connect(*this, LoadingAds);
    TheData().DiskFullAction.Connect(
        *this, [] { UIToast::Toast("Disk full. Clean your device storage or game data will be lost"); });
    // The reason is added to the message, so the player sees why the save failed.
    TheData().SaveFailedAction.Connect(
        *this, [](const std::string& reason) { UIToast::Toast("The game cannot be saved: " + reason); });

    UIManager::HideTopBar();
    UIManager::ShowPopup<UILoading>();
}

void UIInit::LoadingAds(bool active) {
    if (active) {
        // Laid over the screens already open without hiding them, so that taking it away again
        // uncovers them as they were.
        UIManager::ShowPopup<UILoading>({.hideAll = false});
    } else {
        UIManager::HidePopup<UILoading>();
    }
}

}  // namespace nm
