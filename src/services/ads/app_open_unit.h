#pragma once

#include "services/ads/ad_unit.h"
#include "services/ads/ads_settings.h"

namespace nm {

// The ad that greets a player who comes back from the background. It is either kept loaded, or loaded there and then
// while the loading screen waits. It neither mutes nor stops the game.
class AppOpenUnit final : public AdUnit {
public:
    AppOpenUnit(AdsController& manager, const FullScreenUnitSettings& settings);

    const bool preloadAdOpen;

    bool IsReady() const { return openAd && openAd->CanShow(); }
    void Load(bool reset);
    void Show();
    void OnForeground();

private:
    void OnLoadEnded(const AdLoad<FullScreenAd>& load);
    void RegisterHandlers();
    void Finish();

    std::shared_ptr<FullScreenAd> openAd;
    bool isShowingAppOpen = false;
};

}  // namespace nm
