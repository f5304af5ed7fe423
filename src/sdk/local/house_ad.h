#pragma once

#include "sdk/ad_layouts.h"
#include "sdk/house_ads.h"

namespace nm {

class StoreSdk;

// An ad for one of the invented products.
struct HouseAd {
    const HouseProduct& product;
    StoreSdk& store;

    // Shows it in those views, whose button then leads to the store.
    void DrawInto(const AdViews& views) const;
};

}  // namespace nm
