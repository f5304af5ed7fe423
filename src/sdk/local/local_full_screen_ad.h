#pragma once

#include "sdk/local/local_ads.h"

namespace nm {

// A loaded house ad, waiting to cover the screen. While it does, its screen keeps it alive.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalAds& network, AD_FORMAT format, const HouseAd& ad);
    ~LocalFullScreenAd() override;

    bool CanShow() const override { return !shown && !network.fullScreen; }
    void Show() override;

private:
    PopupBase* OpenScreen();
    void DropSample();
    void OnScreenClosed(bool watched);

    LocalAds& network;
    AD_FORMAT format;
    HouseAd ad;
    bool shown = false;
    // A hidden copy of its page, so that the interface paints its pictures and texts ahead, while the game waits.
    Ref<RectTransform> sample;
};

}  // namespace nm
