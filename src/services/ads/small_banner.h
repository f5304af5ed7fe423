#pragma once

#include "services/ads/ad_unit.h"
#include "services/ads/ads_settings.h"

namespace nm {

// The standard banner. Every load replaces it. A collapsible one is on screen from its request, another once shown.
class SmallBanner final : public AdUnit {
public:
    SmallBanner(AdsController& manager, const SmallBannerSettings& settings);

    void Load(bool reset);
    void Show();
    void Hide();

private:
    void OnLoaded(const std::string& id);
    void OnFailed(const std::string& id, const AdError& error);

    const SmallBannerSettings& settings;
    std::unique_ptr<BannerView> bannerSmall;
    bool showSmallBanner = false;
};

}  // namespace nm
