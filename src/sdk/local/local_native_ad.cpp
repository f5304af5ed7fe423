/*
 * Fills the parts of a native ad from a house ad, and reports when it is seen, paid for and
 * clicked. Register puts an AdWatcher on the headline and on the call to action, which calls
 * OnSeen and OnClicked of the ad.
 */
#include "sdk/local/local_native_ad.h"

#include "engine/base/assets.h"
#include "engine/ui/button.h"
#include "sdk/local/local_ads.h"
#include "sdk/store_sdk.h"

namespace nm {
namespace {

// Tells the ad that an element shows when it is seen and clicked.
class AdWatcher final : public Component {
public:
    AdWatcher() {
        gameObject().GetOrAddComponent<Button>().onClick.Connect(*this, [this] {
            if (ad) ad->OnClicked();
        });
    }

    Ref<LocalNativeAd> ad;

private:
    // Runs again and again while the element is shown; OnSeen lets only the first call through.
    void LateUpdate() override {
        if (ad) ad->OnSeen();
    }
};

// Banners are renewed during races, so each icon is drawn only once.
const Bitmap& IconOf(const HouseProduct& product) {
    constexpr Size IconSize{140};
    static std::map<std::string, Bitmap> icons;
    // A drawing that cannot be decoded stays as an empty bitmap and is not tried again. Map
    // entries do not move, so the returned reference holds while others are added.
    const auto [entry, isNew] = icons.try_emplace(product.id);
    if (isNew) {
        const std::string drawing = Assets::Read("icons/" + product.icon() + ".svg");
        entry->second = Bitmap::DecodeSvg(drawing, IconSize).value_or(Bitmap{});
    }
    return entry->second;
}

}  // namespace

LocalNativeAd::LocalNativeAd(const HouseAd& ad) : ad(ad) {
    icon = IconOf(ad.product);
    adChoicesLogo = Sprite::Icon("information-outline");
    images = {Sprite::Svg(ad.product.picture)};
    headline = ad.product.name;
    body = ad.product.tagline;
    callToAction = ad.product.action;
    advertiser = ad.product.maker;
    price = "FREE";
    starRating = ad.product.rating;
    for (const HouseProduct& other : HouseProducts()) {
        mayComeToSay.push_back({other.name, other.tagline, other.action, other.maker});
    }
}

bool LocalNativeAd::Register(View view, GameObject& element) {
    // An element used for an earlier ad keeps its watcher, which now points to this ad.
    if (view == View::Headline || view == View::CallToAction) element.GetOrAddComponent<AdWatcher>().ad = this;
    return true;
}

void LocalNativeAd::OnSeen() {
    if (std::exchange(seen, true)) return;
    onImpression.Emit();
    onPaid.Emit(LocalAds::ValueOf(AD_FORMAT::Native));
}

// The click is reported whether or not a store page opened.
void LocalNativeAd::OnClicked() {
    ad.store.OpenStorePage(ad.product.id);
    onClicked.Emit();
}

}  // namespace nm
