/*
 * Loads one rewarded ad at a time, shows it on request and tells the controller how each step
 * ended. A failed load is tried again for as long as the waterfall allows, and only the last
 * failure is passed on. ShowAdmobReward stops the game and shows the ad; the handlers attached
 * when it loaded then take over, and Finish starts the game again and, with preload on, asks for
 * the next ad. The paid flag ties a show to its close: the show clears it, an earned reward sets
 * it, and the close handler reads it.
 */
#include "services/ads/admob_reward.h"

#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {

AdmobReward::AdmobReward(AdsController& manager, RewardName rewardName, const FullScreenUnitSettings& settings)
    : AdUnit(manager, NameOf(rewardName), settings.waterfall), rewardName(rewardName), preload(settings.preload) {}

bool AdmobReward::allowed() const {
    return !manager.DisabledAds() && manager.UseAdmobReward();
}

bool AdmobReward::IsReady() const {
    return manager.canRequestAds() && rewardedAd && rewardedAd->CanShow();
}

void AdmobReward::LoadAdmobReward(bool reset) {
    if (!allowed()) return;
    // A unit with no ids still reports a failure, so a listener waiting for the load hears that it
    // has ended.
    if (waterfall.empty()) return Execute([this] { manager.LoadRewardFail(rewardName); });
    const auto id = RequestId(reset);
    if (!id) return;
    // The old ad is dropped only once there is an id to ask for. From here until the new one
    // arrives, IsReady is false.
    rewardedAd.reset();
    Debug("Admob {} load", name);
    FirebaseLogger::RewardCall(name, "");
    manager.sdk.LoadFullScreen(*this, AD_FORMAT::Rewarded, *id, [this](const auto& load) { OnLoadEnded(load); });
}

void AdmobReward::OnLoadEnded(const AdLoad<FullScreenAd>& load) {
    if (!load.ad) {
        Debug("Admob {} load fail, message: {}", name, load.error.message);
        FirebaseLogger::RewardCallFail(name, load.error.code, "");
        if (waterfall.Fail()) {
            // Passing false carries on with the waterfall, where true would reset it.
            LoadAdmobReward(false);
        } else {
            manager.LoadRewardFail(rewardName);
        }
        return;
    }
    rewardedAd = load.ad;
    waterfall.Succeed();
    // The signals belong to the ad object, so each newly loaded ad needs its handlers attached
    // again.
    RegisterHandlers();
    Debug("Admob {} load success", name);
    manager.LoadRewardSuccess(rewardName);
    FirebaseLogger::RewardReady(name, "");
}

void AdmobReward::RegisterHandlers() {
    Listen(rewardedAd->onOpened, [this] {
        FirebaseLogger::RewardShowSuccess(name, currentPlacement, manager.CurrentLevel(), manager.CurrentMode);
        Debug("Admob {} open: {}", name, currentPlacement);
        manager.MuteGameSound();
    });
    Listen(rewardedAd->onClosed, [this] {
        Debug("Admob {} close: {}", name, currentPlacement);
        Finish();
        // Finish may have begun the next load by now, but only a new show clears paid, so it still
        // speaks for the ad that has just closed.
        if (!paid) manager.RewardUnpaid(rewardName);
    });
    Listen(rewardedAd->onFailedToShow, [this](const AdError& error) {
        Debug("Admob reward show fail, message: {}", error.message);
        FirebaseLogger::RewardShowFail(name, currentPlacement, manager.CurrentLevel(), manager.CurrentMode, error.code);
        Finish();
        // The player is told, as when no ad had loaded, and may ask again.
        manager.RewardNotReady(rewardName);
    });
    ReportRevenueOf(rewardedAd->onPaid);
}

void AdmobReward::ShowAdmobReward(Action onSuccess, std::string_view place) {
    if (!allowed()) return manager.RewardUnpaid(rewardName);
    currentPlacement = place.empty() ? name : place;
    FirebaseLogger::RewardShow(name, currentPlacement, manager.CurrentLevel(), manager.CurrentMode);

    if (!IsReady()) {
        FirebaseLogger::RewardShowNotReady(name, currentPlacement, manager.CurrentLevel(), manager.CurrentMode);
        manager.RewardNotReady(rewardName);
        if (preload) LoadAdmobReward(true);
        return;
    }
    paid = false;
    // Connected for each show, because the action belongs to this request. Setting paid keeps the
    // close handler from reporting the ad as unpaid.
    rewardedAd->onRewardEarned.Connect(*this, [this, onSuccess] {
        paid = true;
        Call(onSuccess);
        manager.RewardShowSuccess(rewardName);
    });
    // The game stops before the ad opens, and onOpened repeats the call. Both the closed and the
    // failed handler must reach Finish, or the game would stay silent and frozen.
    manager.MuteGameSound();
    rewardedAd->Show();
}

void AdmobReward::Finish() {
    manager.OpenGameSound();
    if (preload) LoadAdmobReward(true);
}

}  // namespace nm
