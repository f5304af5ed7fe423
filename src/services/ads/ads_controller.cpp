// The manager's start-up and switches, and what it does for its units. Requests are in ads_controller_requests.cpp.
#include "services/ads/ads_controller.h"

#include "core/data/data_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/dispatch.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "services/ads/admob_inter.h"
#include "services/ads/admob_native.h"
#include "services/ads/admob_reward.h"
#include "services/ads/app_open_unit.h"
#include "services/ads/mrec_banner.h"
#include "services/ads/small_banner.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

constexpr int StartUpLoads = 2;  // the start-up ad and the opening interstitial
constexpr float MuteTime = 0.25f;
constexpr float UnmuteTime = 1;
constexpr float QuietAfterAd = 1;  // seconds in which no app-open ad may follow
constexpr const char* VolumeFadeId = "SetVolumeFade";

// Reads one remote switch, picked by member pointer. Without a data manager the answer is
// withoutData, which is false unless the caller says otherwise.
bool RemoteSwitch(bool RemoteConfig::*field, bool withoutData = false) {
    const DataManager* data = DataManager::Instance();
    return data ? data->remoteConfig.*field : withoutData;
}

template <class Name, class Unit, class Settings>
void MakeUnits(AdsController& manager, std::map<Name, std::unique_ptr<Unit>>& units,
               const std::map<Name, Settings>& list) {
    for (const auto& [name, settings] : list) units[name] = std::make_unique<Unit>(manager, name, settings);
}

}  // namespace

// The settings member is declared ahead of the units, so it is filled before they read it. The
// parameter has been moved from by then, which is why everything below uses the member.
AdsController::AdsController(AdsSdk& sdk, AdsSettings adsSettings)
    : sdk(sdk),
      settings(std::move(adsSettings)),
      smallBanner(std::make_unique<SmallBanner>(*this, settings.smallBanner)),
      appOpen(std::make_unique<AppOpenUnit>(*this, settings.appOpen)) {
    MakeUnits(*this, InterAds, settings.interstitials);
    MakeUnits(*this, RewardAds, settings.rewarded);
    MakeUnits(*this, MrecAds, settings.rectangles);
    MakeUnits(*this, NativeAds, settings.natives);
}

// Defined here because the header only forward-declares the unit types, and unique_ptr needs them
// complete to delete them.
AdsController::~AdsController() = default;

void AdsController::Start() {
    // The wait before the first interstitial is measured from this moment, as no ad has been shown
    // yet.
    lastAdTime = Time::localNow();
    sdk.onAppStateChanged.Connect(*this, [this](bool foreground) {
        if (foreground) appOpen->OnForeground();
    });
}

void AdsController::InitSplashInter() {
    Debug("Admob first init");
    StartSdk([this] {
        Debug("Admob first init success");
        LoadStartUpAds();
    });
}

void AdsController::InitGoogleAds() {
    Debug("Admob init");
    StartSdk([this] {
        Debug("Admob init success");
        LoadAdmobAds();
    });
}

void AdsController::StartSdk(Action onStarted) {
    // Under ADMOB the last flag handed to the SDK is true whatever disableMediation says; under
    // the other choices disableMediation turns it false.
    const bool skipsAdapters = settings.Mediation != AD_MEDIATION::ADMOB && settings.disableMediation;
    sdk.Initialize(*this, {settings.iOSPause, settings.RaiseOnMainThread, !skipsAdapters}, [this, onStarted] {
        // Set before onStarted, which begins the first loads, because canRequestAds depends on it.
        sdkStarted = true;
        onStarted();
    });
}

void AdsController::SetConsent(bool given) {
    // The flag changes first, so AdsAllowed already answers no when the host is asked about its
    // banner again. Giving consent only clears the flag and starts no load.
    adsDeclined = !given;
    if (given) return;
    HideMrec();
    HideSmallBanner();
    if (bannerHost) bannerHost->RequestNativeBanner();
}

void AdsController::LoadStartUpAds() {
    const DataManager* data = DataManager::Instance();
    if (!data || !data->LoadAdsOpen() || !AdsAllowed()) {
        // The first start-up ad is not wanted, so its report is counted in advance. That makes
        // adCount 1, and the report for the opening interstitial brings it to 2, which lets
        // OnFirstAdsLoaded go out.
        ++adCount;
    } else if (settings.useMrecOpen) {
        LoadMrec(MrecName::Mrec_Open);
    } else {
        RequestNative(data->player.chooseLang ? NativeName::Native_Age : NativeName::Native_Language, nullptr);
    }

    // The standing loads wait for the opening interstitial, so as not to slow it down.
    if (UseInterOpen()) return LoadAdmobInter(InterName::Inter_Open);
    // With no opening interstitial to wait for, this does at once what LoadInterSuccess and
    // LoadInterFail do when that load ends.
    LoadAdmobAds();
    CountStartUpReport();
}

void AdsController::CountStartUpReport() {
    // The second report emits the signal, and so does any after it, so a listener must be able to
    // hear it more than once.
    if (++adCount >= StartUpLoads) OnFirstAdsLoaded.Emit();
}

void AdsController::LoadAdmobAds() {
    // Several paths lead here: InitGoogleAds, the start-up loads and the end of the opening
    // interstitial. The flag lets only the first of them through.
    if (std::exchange(loadAllAds, true)) return;
    if (UseOpenAd() && appOpen->preloadAdOpen) LoadAdOpen(true);
    if (PreloadInterDefault()) LoadAdmobInter(InterName::Inter_Default);
    if (UseAdmobBanner() && useSmallBanner()) LoadSmallBanner(true);
    if (PreloadRewardDefault()) LoadAdmobReward(RewardName::Reward_Default);
}

bool AdsController::RemoveAds() const {
    const DataManager* data = DataManager::Instance();
    return data && data->VipUser();
}

bool AdsController::DisabledAds() const {
    // The ShowInter switch governs all formats, not just interstitials. Without a data manager it
    // counts as on, so ads are not disabled.
    return !RemoteSwitch(&RemoteConfig::ShowInter, true);
}

bool AdsController::UseAdmobInter() const {
    return RemoteSwitch(&RemoteConfig::UseAdmobInter);
}

bool AdsController::UseAdmobInterSplash() const {
    return RemoteSwitch(&RemoteConfig::UseAdmobInterSplash);
}

bool AdsController::UseAdmobReward() const {
    return RemoteSwitch(&RemoteConfig::UseAdmobReward);
}

bool AdsController::UseAdmobBanner() const {
    return RemoteSwitch(&RemoteConfig::UseAdmobBanner);
}

bool AdsController::UseAdmobMrec() const {
    return RemoteSwitch(&RemoteConfig::UseAdmobMrec);
}

bool AdsController::UseOpenAd() const {
    // Without a data manager, this switch falls back on the local settings instead of on false.
    return RemoteSwitch(&RemoteConfig::UseOpenAd, settings.useAppOpen);
}

bool AdsController::IsInterCompleted() const {
    const DataManager* data = DataManager::Instance();
    return !data || data->player.completeCount >= data->remoteConfig.InterCompletedFromLevel;
}

int AdsController::CurrentLevel() const {
    const DataManager* data = DataManager::Instance();
    return data ? data->currentMissionIndex() : 0;
}

void AdsController::MuteGameSound() {
    // A timer left from an ad that has just closed would otherwise clear showAds while the next ad
    // is up.
    openAdsListen.Stop();
    showAds = true;
    SetVolumeFade(0, MuteTime);
    Time::SetScale(0);
}

void AdsController::OpenGameSound() {
    SetVolumeFade(1, UnmuteTime);
    // The flag outlives the ad by QuietAfterAd. The timer is kept in openAdsListen so that
    // MuteGameSound can cancel it.
    openAdsListen = After(QuietAfterAd, [this] { showAds = false; });
    Time::SetScale(1);
}

void AdsController::SetVolumeFade(float endValue, float duration) {
    Debug("SetVolumeFade: " + ToText(endValue));
    // Both directions share one id, so a new fade ends the running one first and two never pull at
    // the volume together.
    Tweens::Complete(VolumeFadeId);
    Tweens::Value(*this, AudioListener::volume(), endValue, duration, AudioListener::SetVolume).SetId(VolumeFadeId);
}

// With ExecuteInUpdate the action is posted for later; otherwise it has already run when this
// returns. Callers must be ready for either, and should capture by value, as OnAdPaid does.
void AdsController::ExecuteAction(Action action) {
    if (settings.ExecuteInUpdate) {
        Dispatch::Post(*this, std::move(action));
    } else {
        action();
    }
}

void AdsController::OnAdPaid(const AdValue& adValue, std::string adType) {
    ExecuteAction([adValue, adType] { FirebaseLogger::OnImpressAds(adValue, adType); });
}

void AdsController::Debug(std::string_view line) const {
    if (settings.logDebug) Log::Info("[AdsController] {}", line);
}

void AdsController::LoadInterSuccess(InterName name) {
    if (name == InterName::Inter_Open) {
        CountStartUpReport();
        LoadAdmobAds();
    }
    OnInterLoaded.Emit();
}

void AdsController::LoadInterFail(InterName name) {
    // A failure counts and releases the standing loads just as a success does, so the start-up
    // never hangs on an interstitial that didn't come.
    if (name == InterName::Inter_Open) {
        CountStartUpReport();
        LoadAdmobAds();
    }
    OnInterFailed.Emit();
}

void AdsController::LoadMrecSuccess(MrecName name) {
    if (name == MrecName::Mrec_Open) CountStartUpReport();
    OnMrecLoaded.Emit(name);
}

void AdsController::LoadMrecFail(MrecName name) {
    if (name == MrecName::Mrec_Open) CountStartUpReport();
    OnMrecFail.Emit(name);
}

void AdsController::LoadRewardSuccess(RewardName name) {
    // Only the default unit's results reach the game's reward signals; the other rewarded units
    // end their loads without one.
    if (name == RewardName::Reward_Default) OnRewardLoaded.Emit();
}

void AdsController::LoadRewardFail(RewardName name) {
    if (name == RewardName::Reward_Default) OnRewardLoadFail.Emit();
}

void AdsController::RewardNotReady(RewardName name) {
    if (name != RewardName::Reward_Default) return;
    // A miss also counts as unpaid, so a listener that only needs to know that no reward is coming
    // can use OnRewardUnpaid alone. A caller must not follow this with RewardUnpaid, or the miss
    // would be told twice.
    OnRewardNotReady.Emit();
    OnRewardUnpaid.Emit();
}

void AdsController::RewardUnpaid(RewardName name) {
    if (name == RewardName::Reward_Default) OnRewardUnpaid.Emit();
}

void AdsController::RewardShowSuccess(RewardName name) {
    // currentAdType was set by ShowReward, and tells listeners which offer has been paid for.
    if (name == RewardName::Reward_Default) OnRewardComplete.Emit(currentAdType);
}

}  // namespace nm
