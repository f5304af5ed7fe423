#pragma once

#include <map>

#include "sdk/ads_sdk.h"
#include "services/ads/ad_names.h"
#include "services/ads/waterfall.h"

namespace nm {

class Json;

struct FullScreenUnitSettings {
    WaterfallSettings waterfall;
    bool preload = false;  // loaded ahead, and again after every show
};

struct MrecSettings {
    WaterfallSettings waterfall;
    RectanglePosition position = RectanglePosition::BottomLeft;
    Size offset{0};  // density-independent units, y up; for Left and Right
    bool ForceLoadOnCall = false;
    float timeExpire = 90;  // seconds for which one that was never shown stays fresh
};

struct SmallBannerSettings {
    WaterfallSettings waterfall;
    bool use = false;
    bool collapsible = false;
    bool adaptive = false;
    AdPosition position = AdPosition::Bottom;
};

// The "ads" section of services.json.
struct AdsSettings {
    AD_MEDIATION Mediation = AD_MEDIATION::ADMOB;
    bool disableMediation = false;
    bool iOSPause = false;
    bool RaiseOnMainThread = true;
    bool ExecuteInUpdate = true;  // the SDK's callbacks wait for the next frame
    bool useMrecOpen = true;      // otherwise the start-up ad is a native one
    bool useAppOpen = true;       // stands in for the remote switch while there is no data manager
    bool logDebug = false;

    FullScreenUnitSettings appOpen;
    SmallBannerSettings smallBanner;
    std::map<InterName, FullScreenUnitSettings> interstitials;
    std::map<RewardName, FullScreenUnitSettings> rewarded;
    std::map<MrecName, MrecSettings> rectangles;
    std::map<NativeName, WaterfallSettings> natives;

    static AdsSettings Read(const Json& json);
};

}  // namespace nm
