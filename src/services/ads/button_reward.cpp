/*
 * Runs a rewarded ad from a button click. ShowReward shows at once if an ad is ready; otherwise,
 * where ads are not preloaded, it starts a load and locks the button through rewardLoading.
 * OnRewardLoaded then unlocks it and shows the ad, while a failed load only unlocks it.
 */
#include "services/ads/button_reward.h"

#include "engine/ui/button.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {

ButtonReward::ButtonReward(ADTYPE adType) : adType(adType), button(gameObject().GetOrAddComponent<Button>()) {}

void ButtonReward::OnEnable() {
    // Load signals are disconnected while the button is disabled, so a load that ended meanwhile
    // went unnoticed. Without this reset the button could stay locked.
    SetRewardLoading(false);
    if (Loading) Loading->SetActive(false);
    if (Content) Content->SetActive(true);

    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    button.onClick.Connect(*this, &ButtonReward::ShowReward);
    ads->OnRewardLoaded.Connect(*this, &ButtonReward::OnRewardLoaded);
    ads->OnRewardLoadFail.Connect(*this, [this] { SetRewardLoading(false); });
    ads->OnRewardComplete.Connect(*this, [this](ADTYPE type) {
        // The signal reaches each enabled ButtonReward, so the type picks out those it concerns;
        // two buttons with the same adType would both emit.
        if (type == adType) OnRewardSuccess.Emit();
    });
}

void ButtonReward::OnDisable() {
    button.onClick.Disconnect(*this);
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnRewardLoaded.Disconnect(*this);
        ads->OnRewardLoadFail.Disconnect(*this);
        ads->OnRewardComplete.Disconnect(*this);
    }
}

void ButtonReward::ShowReward() {
    AdsController* ads = AdsController::Instance();
    if (!ads || rewardLoading) return;
    FirebaseLogger::ClickButton(name(), 0);
    if (ads->IsRewardReady() || ads->AdsDeclined()) {
        ads->ShowReward(adType);
    } else if (!ads->PreloadRewardDefault()) {
        ads->LoadAdmobReward(RewardName::Reward_Default);
        // A load that was refused will never report.
        SetRewardLoading(ads->IsRewardLoading());
    }
}

void ButtonReward::OnRewardLoaded() {
    // Another button may have asked for this load; only one that is waiting may show the ad.
    if (!rewardLoading) return;
    SetRewardLoading(false);
    TheAds().ShowReward(adType);
}

void ButtonReward::SetRewardLoading(bool loading) {
    // Acts on a change only, so the reset in OnEnable does not override an interactable state set
    // elsewhere.
    if (std::exchange(rewardLoading, loading) != loading) button.SetInteractable(!loading);
}

}  // namespace nm
