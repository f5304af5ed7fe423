#pragma once

#include "services/ads/ad_unit.h"
#include "services/ads/ads_settings.h"

namespace nm {

// A medium-rectangle unit. It remembers whether it is wanted, so one that is still loading appears when it arrives.
class MrecBanner final : public AdUnit {
public:
    MrecBanner(AdsController& manager, MrecName mrecName, const MrecSettings& settings);

    const MrecName mrecName;

    // True while it holds a view, loaded or not.
    bool IsReady() const { return mrecBanner != nullptr; }
    void LoadMrecBanner(bool reset);
    // With `reload`, a unit that holds nothing loads first.
    void ShowMrecBanner(bool reload, RectanglePosition showPos = RectanglePosition::None);
    void HideMrecBanner();

private:
    bool isFresh() const;
    void OnLoaded();
    void OnFailed(const AdError& error);
    void Place(RectanglePosition position);

    const MrecSettings& settings;
    std::unique_ptr<BannerView> mrecBanner;
    bool showMrec = false;
    bool isDisplayed = false;  // since it loaded
    bool isAvailable = false;
};

}  // namespace nm
