/*
 * Requests banners again at intervals taken from the remote config, once the game is loaded and
 * the network reachable. Native and standard banners share one clock, timeStartBanner, so a
 * request for either puts off the next of both. The flag inGarage picks the native panel, so it
 * has to be set before RequestNativeBanner is called.
 */
#include "flow/steps/banners.h"

#include "core/data/data_manager.h"
#include "engine/platform/application.h"
#include "services/ads/admob_native_ui.h"

namespace nm {
namespace {

bool BannersAllowed() {
    return TheAds().AdsAllowed() && TheAds().UseAdmobBanner();
}

bool UseCollapseBanner() {
    return TheAds().useSmallBanner() && TheAds().collapseBanner();
}

}  // namespace

void Banners::Start() {
    TheAds().bannerHost = this;
}

void Banners::Update() {
    if (!Application::reachable() || !TheAds().gameLoaded) return;
    const RemoteConfig& config = TheData().remoteConfig;
    const double age = Time::now() - timeStartBanner;
    if (TheAds().UseAdmobBanner() && nativeBannerShowing && age >= config.TimeLoadNative) {
        RequestNativeBanner();
    } else if (UseCollapseBanner() && age >= config.TimeLoadBanner) {
        ShowSmallBanner();
    }
}

void Banners::SetShowNativeBanner(bool show) {
    nativeBannerShowing = show;
    const bool visible = show && BannersAllowed();
    bannerAd.SetActive(visible && TheAds().inGarage);
    smallbannerAd.SetActive(visible && !TheAds().inGarage);
}

void Banners::RequestNativeBanner() {
    // The clock restarts even when banners are not allowed, so the next attempt waits a full
    // interval instead of coming on the next frame.
    timeStartBanner = Time::now();
    if (!BannersAllowed()) {
        HideAllBanner();
    } else if (TheAds().inGarage) {
        NativeBannerDefault();
    } else {
        NativeBannerSmall();
    }
}

void Banners::RequestInto(AdmobNativeUI& panel, AdmobNativeUI& other) {
    // The other panel is hidden first, so a banner from the garage does not linger in the race or
    // the reverse.
    other.SetActive(false);
    TheAds().RequestNative(NativeName::Native_Banner, &panel);
}

void Banners::ShowSmallBanner() {
    timeStartBanner = Time::now();
    if (BannersAllowed() && !TheAds().smallBannerLoading()) TheAds().LoadSmallBanner(true);
}

void Banners::HideAllBanner() {
    bannerAd.SetActive(false);
    smallbannerAd.SetActive(false);
}

AdmobNativeUI* Banners::GetNativeBannerType() {
    // Asking for the panel also hides both, so this is not a plain getter.
    HideAllBanner();
    return TheAds().inGarage ? &bannerAd : &smallbannerAd;
}

}  // namespace nm
