#pragma once

#include "services/ads/ads_controller.h"

namespace nm {

// Keeps a banner up and fresh: a native one, in the panel of the garage or of the race, or else a standard one.
class Banners : public Component, public NativeBannerHost {
public:
    Banners(AdmobNativeUI& bannerAd, AdmobNativeUI& smallbannerAd) : bannerAd(bannerAd), smallbannerAd(smallbannerAd) {}

    bool ShowNativeBanner() const override { return nativeBannerShowing; }
    void SetShowNativeBanner(bool show);
    void RequestNativeBanner() override;
    void ShowSmallBanner();
    void HideAllBanner();
    AdmobNativeUI* GetNativeBannerType() override;

private:
    void Start() override;
    void Update() override;
    void NativeBannerDefault() { RequestInto(bannerAd, smallbannerAd); }
    void NativeBannerSmall() { RequestInto(smallbannerAd, bannerAd); }
    static void RequestInto(AdmobNativeUI& panel, AdmobNativeUI& other);

    AdmobNativeUI& bannerAd;
    AdmobNativeUI& smallbannerAd;
    bool nativeBannerShowing = false;
    double timeStartBanner = 0;  // game time of the last request
};

}  // namespace nm
