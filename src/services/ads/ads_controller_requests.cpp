// How the manager hands the game's requests to its units.
#include "core/data/data_manager.h"
#include "engine/base/time.h"
#include "services/ads/admob_inter.h"
#include "services/ads/admob_native.h"
#include "services/ads/admob_native_ui.h"
#include "services/ads/admob_reward.h"
#include "services/ads/ads_controller.h"
#include "services/ads/app_open_unit.h"
#include "services/ads/banner_placement.h"
#include "services/ads/mrec_banner.h"
#include "services/ads/small_banner.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

// Seconds before an interstitial while there is no data manager.
constexpr float DefaultFirstWait = 1;
constexpr float DefaultDuration = 5;
// The name logged for interstitials under IRON, ahead of any try with the game's own unit.
constexpr std::string_view SecondNetworkInter = "second_network_inter";

}  // namespace

// Under a mediation that is neither of these, such as MAX, the answer is no whatever the switch
// says.
bool AdsController::Serves(bool formatSwitch) const {
    return settings.Mediation == AD_MEDIATION::ADMOB || (settings.Mediation == AD_MEDIATION::IRON && formatSwitch);
}

void AdsController::ShowInter(std::string_view place, Action onSuccess) {
    // Permission is checked before the interval because IsDuration uses up the first interval. A
    // request refused here leaves it unspent.
    if (!AdsAllowed()) {
        Debug("Remote config not show interstitial");
    } else if (!IsDuration()) {
        Debug("Time less than duration config");
    } else if (settings.Mediation == AD_MEDIATION::ADMOB) {
        return ShowAdmobInter(place, onSuccess);
    } else if (settings.Mediation == AD_MEDIATION::IRON) {
        // Under IRON the request is logged as a show that was not ready, and then goes to the
        // game's own unit if its switch is on.
        FirebaseLogger::InterShow(SecondNetworkInter, place, CurrentLevel(), CurrentMode);
        FirebaseLogger::InterShowNotReady(SecondNetworkInter, place, CurrentLevel(), CurrentMode);
        if (UseAdmobInter()) return ShowAdmobInter(place, onSuccess);
        Debug("Don't have interstitial, don't use admob inter");
    }
    // Every branch that shows nothing ends here, while those that hand the action on have
    // returned, so it isn't run twice.
    Call(onSuccess);
}

// The first check of a run has its own interval, and is spent even if it fails.
bool AdsController::IsDuration() {
    const DataManager* data = DataManager::Instance();
    const float first = data ? data->remoteConfig.TimeFirstInter : DefaultFirstWait;
    const float later = data ? data->remoteConfig.DurationBetweenAds : DefaultDuration;
    // Suppose TimeFirstInter is 30 and DurationBetweenAds is 60. A first check 20 seconds after
    // the start fails against 30, and a second at 40 seconds is held to 60 and fails too.
    const float interval = std::exchange(firstStart, false) ? first : later;
    // The comparison is strict: when exactly the interval has passed, the answer is still no.
    return interval < (Time::localNow() - lastAdTime).totalSeconds();
}

void AdsController::ShowAdmobInter(std::string_view place, Action onSuccess) {
    AdmobInter* unit = Find(InterAds, InterName::Inter_Default);
    if (!unit || !UseAdmobInter()) return Call(onSuccess);
    const auto completion = [this, onSuccess] {
        // The next interval runs from the end of this request, not from its start. The time is set
        // before the action runs, so an interstitial asked for inside the action is already held
        // to it.
        lastAdTime = Time::localNow();
        Call(onSuccess);
    };
    unit->ShowAdmobInter(completion, place);
}

// The opening interstitial skips the interval check and leaves lastAdTime alone, so it neither
// waits for the pacing nor delays the next ad.
void AdsController::ShowInterSplash(Action onComplete) {
    AdmobInter* unit = Find(InterAds, InterName::Inter_Open);
    if (!unit || !UseInterOpen()) return Call(onComplete);
    unit->ShowAdmobInter(std::move(onComplete), "");
}

bool AdsController::IsInterReady() const {
    const AdmobInter* unit = Find(InterAds, InterName::Inter_Default);
    // Neither AdsAllowed nor the interval is looked at here, so ShowInter may still show nothing
    // after a yes.
    return Serves(UseAdmobInter()) && unit && unit->IsReady();
}

bool AdsController::PreloadInterDefault() const {
    const AdmobInter* unit = Find(InterAds, InterName::Inter_Default);
    return unit && unit->preload;
}

// A unit that is not there fails its loads as one with no ids does, so that nobody waits for it.
void AdsController::LoadAdmobInter(InterName name) {
    AdmobInter* unit = Find(InterAds, name);
    if (!unit) return ExecuteAction([this, name] { LoadInterFail(name); });
    // A request made during a load is dropped, and its caller hears the result of the load under
    // way. The other formats do the same.
    if (!unit->isLoading()) unit->LoadAdmobInter(true);
}

void AdsController::ShowReward(ADTYPE adType, Action onSuccess) {
    // A player who has declined ads gets both signals: the first gives the reason, the second ends
    // the request for those who only wait for an outcome.
    if (adsDeclined) {
        OnRewardDeclined.Emit();
        return OnRewardUnpaid.Emit();
    }
    // Stored before the show, because RewardShowSuccess sends it to the listeners once the reward
    // is earned.
    currentAdType = adType;
    if (settings.Mediation == AD_MEDIATION::MAX) return Call(onSuccess);
    AdmobReward* unit = Find(RewardAds, RewardName::Reward_Default);
    if (!unit || settings.Mediation != AD_MEDIATION::ADMOB) return OnRewardUnpaid.Emit();
    unit->ShowAdmobReward(std::move(onSuccess), NameOf(adType));
}

bool AdsController::IsRewardReady() const {
    const AdmobReward* unit = Find(RewardAds, RewardName::Reward_Default);
    return Serves(UseAdmobReward()) && unit && unit->IsReady();
}

bool AdsController::PreloadRewardDefault() const {
    const AdmobReward* unit = Find(RewardAds, RewardName::Reward_Default);
    return unit && unit->preload;
}

bool AdsController::IsRewardLoading() const {
    const AdmobReward* unit = Find(RewardAds, RewardName::Reward_Default);
    return unit && unit->isLoading();
}

void AdsController::LoadAdmobReward(RewardName name) {
    AdmobReward* unit = Find(RewardAds, name);
    if (!unit) return ExecuteAction([this, name] { LoadRewardFail(name); });
    if (!unit->isLoading()) unit->LoadAdmobReward(true);
}

void AdsController::LoadMrec(MrecName name) {
    // Returns without a failure report, so a caller that waits for one has to check AdsAllowed
    // first, as LoadStartUpAds does.
    if (!AdsAllowed()) return;
    MrecBanner* unit = Find(MrecAds, name);
    if (!unit) return ExecuteAction([this, name] { LoadMrecFail(name); });
    if (!unit->isLoading()) unit->LoadMrecBanner(true);
}

void AdsController::ShowMrec(MrecName name, bool reload) {
    // Being refused also hides a rectangle that is still up, for example from before the player
    // removed ads.
    if (!AdsAllowed()) return HideMrec(name);
    if (MrecBanner* unit = Find(MrecAds, name)) unit->ShowMrecBanner(reload);
}

void AdsController::HideMrec(MrecName name) {
    if (MrecBanner* unit = Find(MrecAds, name)) unit->HideMrecBanner();
}

void AdsController::HideMrec() {
    for (const auto& [name, unit] : MrecAds) unit->HideMrecBanner();
}

bool AdsController::CheckMrec(MrecName name) const {
    const MrecBanner* unit = Find(MrecAds, name);
    return unit && unit->IsReady();
}

bool AdsController::smallBannerLoading() const {
    return smallBanner->isLoading();
}

void AdsController::LoadSmallBanner(bool reset) {
    // The small banner and the app-open unit are made in the constructor whatever the settings
    // list, so unlike the units in the maps they need no null check.
    smallBanner->Load(reset);
}

void AdsController::DisplayBanner(bool active) {
    if (DisabledAds()) return Debug("Remote config dont show add ads");
    if (!Serves(UseAdmobBanner())) return;
    if (active) {
        ShowSmallBanner();
    } else {
        HideSmallBanner();
    }
}

void AdsController::ShowSmallBanner() {
    smallBanner->Show();
}

void AdsController::HideSmallBanner() {
    smallBanner->Hide();
}

void AdsController::SetSmallBannerPos(BannerView& banner) const {
    const AdScreen screen = AdScreen::Of(sdk);
    // If the safe area is as tall as the screen there is nothing to clear, and the banner keeps
    // its place. Otherwise its own pixel size goes into working out the corner.
    if (screen.safePixels.y != screen.pixels.y) banner.SetPosition(CornerAtSafeBottom(screen, banner.pixelSize()));
}

float AdsController::ScreenRatio() const {
    return AdScreen::Of(sdk).ratio();
}

float AdsController::ScreenSafeRatio() const {
    return AdScreen::Of(sdk).safeRatio();
}

void AdsController::RequestNative(NativeName name, AdmobNativeUI* panel) {
    AdmobNative* unit = Find(NativeAds, name);
    // Unlike the other formats, a missing native unit reports no failure, so nobody should wait
    // for a signal from this request.
    if (!unit) return;
    // Only the default native ad hangs on the banner switch. When that is off, the panel is hidden
    // so that it doesn't stay up without a load.
    if (name == NativeName::Native_Default && !UseAdmobBanner()) {
        if (panel) panel->SetActive(false);
    } else if (!unit->isLoading()) {
        // OnNativeLoaded goes out after the panel has been filled. If the unit is busy, the whole
        // request is dropped, this panel included.
        unit->LoadNativeAd([this] { OnNativeLoaded.Emit(); }, panel, true);
    }
}

void AdsController::SetNativeAds(NativeName name, AdmobNativeUI* panel) {
    if (AdmobNative* unit = Find(NativeAds, name)) unit->SetNativeAds(panel);
}

void AdsController::LoadAdOpen(bool reset) {
    appOpen->Load(reset);
}

void AdsController::ShowAdmobOpenAds() {
    appOpen->Show();
}

bool AdsController::IsAppOpenAvailable() const {
    // Tells only whether an ad is at hand; OpenAdsReady adds the remote switch.
    return appOpen->IsReady();
}

}  // namespace nm
