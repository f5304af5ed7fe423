#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/action.h"
#include "engine/base/signal.h"
#include "engine/ui/sprite.h"

namespace nm {

class GameObject;

enum class AD_FORMAT { None, Interstitial, Rewarded, Banner, AppOpen = 5, Native };

struct AdError {
    int code = 0;
    std::string message;
};

// What an impression earned.
struct AdValue {
    int64_t micros = 0;  // millionths of the currency
    std::string currencyCode;
};

// The end of a load: the ad, or else why there is none.
template <class Ad>
struct AdLoad {
    std::shared_ptr<Ad> ad;
    AdError error;
};

// An interstitial, rewarded or app-open ad. Every Show ends in either onClosed or onFailedToShow, even if the ad has
// been let go of meanwhile.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    Signal<> onOpened, onRewardEarned, onClosed;
    Signal<AdError> onFailedToShow;
    Signal<AdValue> onPaid;

    // An ad shows once, and never over another.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

enum class BannerSize { Standard, Adaptive, MediumRectangle };
enum class AdPosition { Center, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
using AdRequestExtras = std::map<std::string, std::string>;

// A banner or medium rectangle that the SDK draws over the game. It goes with its object.
class BannerView {
public:
    virtual ~BannerView() = default;

    Signal<> onLoaded;
    Signal<AdError> onFailed;
    Signal<AdValue> onPaid;

    virtual void Load(const AdRequestExtras& extras) = 0;
    // One that is shown before it has loaded appears when it has.
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(AdPosition position) = 0;
    // Density-independent units from the screen's top left corner to the banner's.
    virtual void SetPosition(Size corner) = 0;
    virtual Vec2 pixelSize() const = 0;
};

// An ad that the game draws itself, from these parts. Any of them may be empty.
class NativeAd {
public:
    enum class View { Icon, Image, AdChoices, Headline, Advertiser, CallToAction, Body, Price, Store };

    virtual ~NativeAd() = default;

    Bitmap icon;
    Sprite adChoicesLogo;
    std::vector<Sprite> images;
    std::string headline, body, callToAction, advertiser, price, store;
    float starRating = 0;  // of 5
    // What the network's next ads may say instead, where it knows: painted ahead, a renewed ad shows at once.
    struct Words {
        std::string headline, body, callToAction, advertiser;
    };
    std::vector<Words> mayComeToSay;

    Signal<> onImpression, onClicked;
    Signal<AdValue> onPaid;

    // Has the SDK watch an element for impressions and clicks, in place of the ad that it showed before.
    virtual bool Register(View view, GameObject& element) = 0;
};

struct AdsSdkOptions {
    bool pausesInBackground = false;
    bool raisesOnMainThread = true;
    bool startsMediationAdapters = true;
};

// An ad network. Answers come in a later frame, and not at all once their owner is gone.
class AdsSdk {
public:
    template <class Ad>
    using LoadCallback = std::function<void(const AdLoad<Ad>&)>;

    virtual ~AdsSdk() = default;

    // True when the game comes to the foreground, false when it leaves.
    Signal<bool> onAppStateChanged;

    virtual void Initialize(const Referable& owner, const AdsSdkOptions& options, Action onDone) = 0;
    // Pixels to a density-independent unit, and the screen's width in those units; 0 if not known.
    virtual float deviceScale() const = 0;
    virtual float safeWidth() const = 0;

    virtual void LoadFullScreen(const Referable& owner, AD_FORMAT format, const std::string& id,
                                LoadCallback<FullScreenAd> onDone) = 0;
    virtual void LoadNative(const Referable& owner, const std::string& id, LoadCallback<NativeAd> onDone) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& id, BannerSize size, AdPosition position) = 0;
};

}  // namespace nm
