#pragma once

#include "sdk/ads_sdk.h"
#include "sdk/local/house_ad.h"
#include "sdk/local/local_provider.h"

namespace nm {

class PopupBase;

// An ad network that serves house ads in every format, taking the products in turn.
class LocalAds final : public LocalProvider, public AdsSdk {
public:
    // A 300 x 250 rectangle is 360 x 300 on the canvas.
    static constexpr float CanvasUnitsPerDip = 1.2f;

    LocalAds(const ServiceSettings& settings, StoreSdk& store);

    // Waits for the network.
    void Initialize(const Referable& owner, const AdsSdkOptions& options, Action onDone) override;
    float deviceScale() const override;
    float safeWidth() const override;

    void LoadFullScreen(const Referable& owner, AD_FORMAT format, const std::string& id,
                        LoadCallback<FullScreenAd> onDone) override;
    void LoadNative(const Referable& owner, const std::string& id, LoadCallback<NativeAd> onDone) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& id, BannerSize size, AdPosition position) override;

    // For its ads. A load ends in exactly one of the two callbacks.
    void Serve(const Referable& owner, AD_FORMAT format, const std::string& id,
               std::function<void(const HouseAd&)> onServed, std::function<void(const AdError&)> onFailed);
    bool FailsToShow(AD_FORMAT format) const;
    static AdValue ValueOf(AD_FORMAT format);
    Ref<PopupBase> fullScreen;  // the ad that is up

private:
    Sequence StartWhenReachable(Ref<const Referable> owner, Action onDone);
    std::optional<AdError> WhyNoAd(AD_FORMAT format, const std::string& id) const;

    StoreSdk& store;
    const std::vector<HouseProduct>& products = HouseProducts();
    bool initialized = false;
    size_t served = 0;
};

}  // namespace nm
