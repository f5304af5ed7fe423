#pragma once

#include "services/ads/ad_unit.h"
#include "services/ads/ads_settings.h"

namespace nm {

// An interstitial unit.
class AdmobInter final : public AdUnit {
public:
    AdmobInter(AdsController& manager, InterName interName, const FullScreenUnitSettings& settings);

    const InterName interName;
    const bool preload;

    bool IsReady() const { return inter && inter->CanShow(); }
    void LoadAdmobInter(bool reset);
    // `onSuccess` runs exactly once: when the ad closes or fails to show, or at once if there is none.
    void ShowAdmobInter(Action onSuccess, std::string_view place);

private:
    bool allowed() const;
    void OnLoadEnded(const AdLoad<FullScreenAd>& load);
    void RegisterHandlers();
    void Finish();

    std::shared_ptr<FullScreenAd> inter;
    std::string currentPlacement = "start";
    Action OnInterComplete;
};

}  // namespace nm
