#pragma once

#include "engine/scene/singleton.h"
#include "services/ads/ads_settings.h"

namespace nm {

class AdmobInter;
class AdmobNative;
class AdmobNativeUI;
class AdmobReward;
class AppOpenUnit;
class Camera;
class MrecBanner;
class SmallBanner;

// Whoever owns the native banner's panels.
class NativeBannerHost {
public:
    // Hides the panels, and answers the one that a banner belongs in now.
    virtual AdmobNativeUI* GetNativeBannerType() = 0;
    virtual void RequestNativeBanner() = 0;
    virtual bool ShowNativeBanner() const = 0;

protected:
    ~NativeBannerHost() = default;
};

// The game's one door to ads. It starts the SDK, applies the remote switches and the pacing, stops the game under a
// full-screen ad, and hands each request to the unit of that name; with no such unit, a request finds no ad.
class AdsController final : public PersistentSingleton<AdsController> {
public:
    static constexpr int CurrentMode = 1;

    AdsController(AdsSdk& sdk, AdsSettings settings);
    ~AdsController() override;

    AdsSdk& sdk;
    const AdsSettings settings;

    // These are the flow's to set.
    bool gameLoaded = false;  // the start-up screens are done
    bool inGarage = true;
    bool loadOpenAd = false;  // the loading screen waits for an app-open ad
    NativeBannerHost* bannerHost = nullptr;

    // A rewarded ad has paid. Listen while enabled, and grant only for your own purpose.
    Signal<ADTYPE> OnRewardComplete;
    Signal<> OnRewardNotReady, OnRewardLoaded, OnRewardLoadFail;
    // A rewarded ad was asked for, and none comes because the player has declined ads.
    Signal<> OnRewardDeclined;
    // A rewarded ad was asked for and paid nothing: none was ready, it failed, ads are declined or it was left early.
    Signal<> OnRewardUnpaid;
    Signal<> OnFirstAdsLoaded;  // both start-up loads have ended, well or not
    Signal<> OnInterLoaded, OnInterFailed;
    Signal<MrecName> OnMrecLoaded, OnMrecFail;
    Signal<> OnNativeLoaded, OnNativeClick;
    Signal<bool> OnAppOpenLoad;  // the wait for an app-open ad begins, and ends

    // Start-up. The first also issues the loads that the loading screen waits for.
    void InitSplashInter();
    void InitGoogleAds();
    void InitIronsource(Action onComplete) { Call(onComplete); }
    void LoadAdmobAds();
    // Only once the SDK has started, which takes the player's consent, and for as long as that stands.
    bool canRequestAds() const { return sdkStarted && !adsDeclined; }
    void SetConsent(bool given);
    // The player has declined ads, at the start or later in the privacy options.
    bool AdsDeclined() const { return adsDeclined; }
    void UpdateCamera(Camera&) {}

    // Switches, read anew on every use.
    bool RemoveAds() const;    // by the player: stops every format but rewarded ads
    bool DisabledAds() const;  // from afar: stops every format
    bool AdsAllowed() const { return !RemoveAds() && !DisabledAds() && !adsDeclined; }
    bool UseAdmobInter() const;
    bool UseAdmobInterSplash() const;
    bool UseAdmobReward() const;
    bool UseAdmobBanner() const;
    bool UseAdmobMrec() const;
    bool UseOpenAd() const;
    bool UseInterOpen() const { return AdsAllowed() && UseAdmobInter() && UseAdmobInterSplash(); }
    // The player has won enough to get interstitials before results.
    bool IsInterCompleted() const;
    int CurrentLevel() const;

    // Interstitials. The action always runs exactly once: after the ad, or at once if there is none.
    void ShowInter(std::string_view place, Action onSuccess);
    void ShowInterSplash(Action onComplete);
    bool IsInterReady() const;
    bool PreloadInterDefault() const;
    void LoadAdmobInter(InterName name);

    // Rewarded ads. The grant comes through OnRewardComplete, in the frame in which the ad closes. Every offer asks
    // here, so that a player who has declined ads is told so in one way, whichever screen makes the offer.
    void ShowReward(ADTYPE adType, Action onSuccess = nullptr);
    bool IsRewardReady() const;
    bool IsRewardLoading() const;
    bool PreloadRewardDefault() const;
    void LoadAdmobReward(RewardName name);

    // Medium rectangles.
    void LoadMrec(MrecName name);
    void ShowMrec(MrecName name, bool reload);
    void HideMrec(MrecName name);
    void HideMrec();
    bool CheckMrec(MrecName name) const;

    // The small banner.
    bool useSmallBanner() const { return settings.smallBanner.use; }
    bool collapseBanner() const { return settings.smallBanner.collapsible; }
    bool smallBannerLoading() const;
    void LoadSmallBanner(bool reset);
    void DisplayBanner(bool active);
    void ShowSmallBanner();
    void HideSmallBanner();
    // Lifts a banner clear of a notch.
    void SetSmallBannerPos(BannerView& banner) const;
    float ScreenRatio() const;
    float ScreenSafeRatio() const;

    // Native ads. The panel may be null.
    void RequestNative(NativeName name, AdmobNativeUI* panel);
    void SetNativeAds(NativeName name, AdmobNativeUI* panel);
    void NativeClick() { OnNativeClick.Emit(); }

    // App-open ads.
    void LoadAdOpen(bool reset);
    void ShowAdmobOpenAds();
    bool OpenAdsReady() const { return UseOpenAd() && IsAppOpenAvailable(); }
    bool IsAppOpenAvailable() const;

    // The rest is for the units.
    void MuteGameSound();
    void OpenGameSound();
    void SetVolumeFade(float endValue, float duration);
    // A full-screen ad is up, or has only just closed.
    bool ShowAds() const { return showAds; }
    void ExecuteAction(Action action);
    void OnAdPaid(const AdValue& adValue, std::string adType = "");
    void Debug(std::string_view line) const;

    void LoadInterSuccess(InterName name);
    void LoadInterFail(InterName name);
    void LoadMrecSuccess(MrecName name);
    void LoadMrecFail(MrecName name);
    void LoadRewardSuccess(RewardName name);
    void LoadRewardFail(RewardName name);
    void RewardNotReady(RewardName name);
    void RewardUnpaid(RewardName name);
    void RewardShowSuccess(RewardName name);

private:
    template <class Name, class Unit>
    using Units = std::map<Name, std::unique_ptr<Unit>>;

    template <class Name, class Unit>
    static Unit* Find(const Units<Name, Unit>& units, Name name) {
        const auto found = units.find(name);
        return found == units.end() ? nullptr : found->second.get();
    }

    void Start() override;
    void StartSdk(Action onStarted);
    void LoadStartUpAds();
    void CountStartUpReport();
    bool IsDuration();
    void ShowAdmobInter(std::string_view place, Action onSuccess);
    // Whether the units serve a format: always under ADMOB, and under IRON if its switch is on.
    bool Serves(bool formatSwitch) const;

    Units<InterName, AdmobInter> InterAds;
    Units<RewardName, AdmobReward> RewardAds;
    Units<MrecName, MrecBanner> MrecAds;
    Units<NativeName, AdmobNative> NativeAds;
    std::unique_ptr<SmallBanner> smallBanner;
    std::unique_ptr<AppOpenUnit> appOpen;

    bool sdkStarted = false;
    bool adsDeclined = false;
    bool loadAllAds = false;
    int adCount = 0;  // of start-up reports
    bool firstStart = true;
    DateTime lastAdTime;
    ADTYPE currentAdType = ADTYPE::None;
    bool showAds = false;
    RunningSequence openAdsListen;
};

// The ads, there from the first scene until the game quits.
inline AdsController& TheAds() {
    return *AdsController::Instance();
}

}  // namespace nm
