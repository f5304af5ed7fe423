/*
 * Loads and shows a full-screen ad when the app returns to the foreground. With preloadAdOpen,
 * OnForeground shows the held ad, and Finish loads the next one after it closes or fails to show.
 * Without it, OnForeground sets manager.loadOpenAd, emits OnAppOpenLoad(true) and starts a load,
 * and Finish emits false once the ad is over. Both ways share one waterfall, whose Fail decides
 * whether OnLoadEnded tries another id.
 */
#include "services/ads/app_open_unit.h"

#include "engine/base/format.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {

AppOpenUnit::AppOpenUnit(AdsController& manager, const FullScreenUnitSettings& settings)
    : AdUnit(manager, "openads", settings.waterfall), preloadAdOpen(settings.preload) {}

void AppOpenUnit::OnForeground() {
    if (!manager.gameLoaded || !manager.canRequestAds()) return;
    Debug("Appstate foreground, ShowAds: {}, loadOpenAd: {}", TrueOrFalse(manager.ShowAds()),
          TrueOrFalse(manager.loadOpenAd));
    // An on-demand load already under way blocks a second one. With preloading the flag is
    // ignored, since that path goes to Show.
    const bool busy = isShowingAppOpen || manager.ShowAds() || (manager.loadOpenAd && !preloadAdOpen);
    if (busy || !manager.AdsAllowed() || !manager.UseOpenAd()) return;

    if (preloadAdOpen) return Show();
    manager.loadOpenAd = true;
    manager.OnAppOpenLoad.Emit(true);
    Load(true);
}

void AppOpenUnit::Load(bool reset) {
    if (!manager.AdsAllowed()) return;
    if (!manager.gameLoaded) {
        manager.loadOpenAd = false;
        return;
    }
    // The held ad is dropped only once an id is granted, so a refused request leaves it in place.
    const auto id = RequestId(reset);
    if (!id) return;
    openAd.reset();
    Debug("Admob openads load");
    FirebaseLogger::OpenadsCall();
    manager.sdk.LoadFullScreen(*this, AD_FORMAT::AppOpen, *id, [this](const auto& load) { OnLoadEnded(load); });
}

void AppOpenUnit::OnLoadEnded(const AdLoad<FullScreenAd>& load) {
    if (!load.ad) {
        Debug("Admob load openads fail, reason: {}", load.error.message);
        FirebaseLogger::OpenadsFail(load.error.code);
        if (waterfall.Fail()) {
            // Passing false carries on from the id that Fail has just moved to; true would go back
            // to the first id.
            Load(false);
        } else {
            manager.loadOpenAd = false;
        }
        return;
    }
    openAd = load.ad;
    waterfall.Succeed();
    RegisterHandlers();
    Debug("Admob load openads success");
    FirebaseLogger::OpenadsReady();
}

void AppOpenUnit::RegisterHandlers() {
    Listen(openAd->onOpened, [this] {
        isShowingAppOpen = true;
        Debug("Admob show openads success");
        FirebaseLogger::OpenadsShowSuccess();
    });
    Listen(openAd->onClosed, [this] {
        Debug("Admob openads close");
        isShowingAppOpen = false;
        Finish();
    });
    Listen(openAd->onFailedToShow, [this](const AdError& error) {
        FirebaseLogger::OpenadsShowFail(error.code);
        Debug("Admob show openads fail, reason: {}", error.message);
        Finish();
    });
    ReportRevenueOf(openAd->onPaid);
}

void AppOpenUnit::Show() {
    Debug("Admob show open ads: {}", TrueOrFalse(preloadAdOpen));
    // Logged before the checks, so this event counts attempts, not ads seen.
    FirebaseLogger::OpenadsShow();
    if (!manager.AdsAllowed()) return;
    if (IsReady()) return openAd->Show();
    FirebaseLogger::OpenadsNotReady();
    // Nothing is shown by this call; the load serves a later Show.
    if (preloadAdOpen) Load(true);
}

void AppOpenUnit::Finish() {
    openAd.reset();
    if (preloadAdOpen) {
        Load(true);
    } else {
        manager.OnAppOpenLoad.Emit(false);
    }
}

}  // namespace nm
