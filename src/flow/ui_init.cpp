#include "flow/ui_init.h"

#include "core/data/data_manager.h"
#include "core/ui/ui_toast.h"
#include "flow/screens/ui_loading.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {

void UIInit::Start() {
    AdsController& ads = TheAds();
    ads.OnRewardNotReady.Connect(*this, [] { UIToast::Toast("Video not available. Please try again later"); });
    ads.OnAppOpenLoad.Connect(*this, LoadingAds);
    TheData().DiskFullAction.Connect(
        *this, [] { UIToast::Toast("Disk full. Clean your device storage or game data will be lost"); });
    TheData().SaveFailedAction.Connect(
        *this, [](const std::string& reason) { UIToast::Toast("The game cannot be saved: " + reason); });

    UIManager::HideTopBar();
    UIManager::ShowPopup<UILoading>();
}

void UIInit::LoadingAds(bool active) {
    if (active) {
        UIManager::ShowPopup<UILoading>({.hideAll = false});
    } else {
        UIManager::HidePopup<UILoading>();
    }
}

}  // namespace nm
