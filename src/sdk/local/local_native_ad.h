#pragma once

#include "sdk/ads_sdk.h"
#include "sdk/local/house_ad.h"

namespace nm {

// The parts of a house ad. It pays when its headline is first on screen; that and its button take clicks.
class LocalNativeAd final : public NativeAd, public Referable {
public:
    explicit LocalNativeAd(const HouseAd& ad);

    bool Register(View view, GameObject& element) override;

    // For the elements that it watches.
    void OnSeen();
    void OnClicked();

private:
    HouseAd ad;
    bool seen = false;
};

}  // namespace nm
