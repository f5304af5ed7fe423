#pragma once

#include <string>

namespace nm {

// The remotely configured values, with the defaults that hold until they arrive. A field's name is its remote key.
// Times are in seconds.
struct RemoteConfig {
    std::string Version = "1.0";  // the oldest application version that may run
    bool ShowUMP = false;
    bool RemoteAds = false;
    bool MoreGame = false;
    int ShowRemoveAds = 50;  // percentage of runs that get a start-up ad
    bool ShowInter = true;
    bool UseAdmobInter = true;
    bool UseAdmobReward = true;
    bool UseAdmobBanner = true;
    bool UseAdmobMrec = true;
    bool UseAdmobInterSplash = true;
    bool UseOpenAd = true;
    float TimeLoadBanner = 30;
    float TimeLoadNative = 15;
    float BannerSizeScale = 0.7f;
    int BannerSize = 360;
    bool DecreaseNativeBanner = false;
    float TimeLoadInter = 6;
    float DurationBetweenAds = 0;
    float TimeFirstInter = 1;
    int InterLose = 0;                // losses before the fail screen shows an interstitial
    int InterCompletedFromLevel = 2;  // wins before the result screen does
    float TimeLoadOpenAds = 5;
    float TimeAutoCloseAge = 10;
    float TimeShowCloseAge = 0.5f;
};

}  // namespace nm
