#include "flow/steps/banners.h"

#include "core/data/data_manager.h"
#include "engine/platform/application.h"
#include "services/ads/admob_native_ui.h"

namespace nm {
namespace {

AdsController& ads() {
    return *AdsController::Instance();
}

bool BannersAllowed() {
    return ads().AdsAllowed() && ads().UseAdmobBanner();
}

bool UseCollapseBanner() {
    return ads().useSmallBanner() && ads().collapseBanner();
}

}  // namespace

void Banners::Start() {
    ads().bannerHost = this;
}

void Banners::Update() {
    if (!Application::reachable() || !ads().gameLoaded) return;
    const RemoteConfig& config = DataManager::Instance()->remoteConfig;
    const double age = Time::now() - timeStartBanner;
    if (ads().UseAdmobBanner() && nativeBannerShowing && age >= config.TimeLoadNative) {
        RequestNativeBanner();
    } else if (UseCollapseBanner() && age >= config.TimeLoadBanner) {
        ShowSmallBanner();
    }
}

void Banners::SetShowNativeBanner(bool show) {
    nativeBannerShowing = show;
    const bool visible = show && BannersAllowed();
    bannerAd.SetActive(visible && ads().inGarage);
    smallbannerAd.SetActive(visible && !ads().inGarage);
}

void Banners::RequestNativeBanner() {
    timeStartBanner = Time::now();
    if (!BannersAllowed()) {
        HideAllBanner();
    } else if (ads().inGarage) {
        NativeBannerDefault();
    } else {
        NativeBannerSmall();
    }
}

void Banners::RequestInto(AdmobNativeUI& panel, AdmobNativeUI& other) {
    other.SetActive(false);
    ads().RequestNative(NativeName::Native_Banner, &panel);
}

void Banners::ShowSmallBanner() {
    timeStartBanner = Time::now();
    if (BannersAllowed() && !ads().smallBannerLoading()) ads().LoadSmallBanner(true);
}

void Banners::HideAllBanner() {
    bannerAd.SetActive(false);
    smallbannerAd.SetActive(false);
}

AdmobNativeUI* Banners::GetNativeBannerType() {
    HideAllBanner();
    return ads().inGarage ? &bannerAd : &smallbannerAd;
}

}  // namespace nm
