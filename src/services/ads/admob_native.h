#pragma once

#include "services/ads/ad_names.h"
#include "services/ads/ad_unit.h"

namespace nm {

class AdmobNativeUI;
struct AdViews;

// A native unit: it loads the parts of an ad, and fills one of the game's panels with them.
class AdmobNative final : public AdUnit {
public:
    // Larger icons are scaled down to this height, in pixels.
    static constexpr int iconSizeW = 140;

    AdmobNative(AdsController& manager, NativeName nativeName, const WaterfallSettings& settings);

    const NativeName nativeName;
    bool firstClickNative = false;  // a banner of this unit has been clicked in this run

    // `onLoaded` runs after the panel, which may be null, has been filled.
    void LoadNativeAd(Action onLoaded, Ref<AdmobNativeUI> panel, bool reset);
    // Fills the panel with the ad that it holds, and shows it.
    void SetNativeAds(AdmobNativeUI* panel);

    static int GetBannerSize();
    // How much of the canvas a banner would like to take clicks on. Its panel grants no more than its own room.
    Vec2 WantedClickArea(float canvasWidth) const;

    static Bitmap& Resize(Bitmap& picture, int newWidth, int newHeight);

private:
    struct Request {
        std::string id;
        Action onLoaded;
        Ref<AdmobNativeUI> panel;
    };

    void OnLoaded(const Request& request, std::shared_ptr<NativeAd> ad);
    void OnFailed(const Request& request, const AdError& error);
    void FillPictures(AdmobNativeUI& panel);
    void FillHeadline(AdmobNativeUI& panel);
    void FillTexts(AdmobNativeUI& panel);
    void ExpectWords(const AdViews& views);
    void Register(NativeAd::View view, GameObject& element, std::string_view label);
    Sprite IconSprite();

    std::shared_ptr<NativeAd> nativeAd;
};

}  // namespace nm
