#pragma once

#include "services/ads/ad_unit.h"
#include "services/ads/ads_settings.h"

namespace nm {

// A rewarded unit. It goes on working for a player who has removed ads.
class AdmobReward final : public AdUnit {
public:
    AdmobReward(AdsController& manager, RewardName rewardName, const FullScreenUnitSettings& settings);

    const RewardName rewardName;
    const bool preload;

    bool IsReady() const;
    void LoadAdmobReward(bool reset);
    // `onSuccess` runs only if the reward is earned.
    void ShowAdmobReward(Action onSuccess, std::string_view place);

private:
    bool allowed() const;
    void OnLoadEnded(const AdLoad<FullScreenAd>& load);
    void RegisterHandlers();
    void Finish();

    std::shared_ptr<FullScreenAd> rewardedAd;
    std::string currentPlacement = "start";
    bool paid = false;  // the ad on screen has earned its reward
};

}  // namespace nm
