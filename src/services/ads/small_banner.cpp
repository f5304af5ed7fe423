/*
 * Loads the small banner and keeps its visibility in step with what was asked for. Load replaces
 * the view with one for the next granted id, and OnLoaded or OnFailed reports back to the
 * waterfall. Show and Hide record the wish in showSmallBanner, which OnLoaded reads, so a banner
 * asked for while loading appears on arrival.
 */
#include "services/ads/small_banner.h"

#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {

// settings is held by reference and read again on each load, so it must outlive the unit.
SmallBanner::SmallBanner(AdsController& manager, const SmallBannerSettings& settings)
    : AdUnit(manager, "small_banner", settings.waterfall), settings(settings) {}

void SmallBanner::Load(bool reset) {
    if (!manager.AdsAllowed()) return;
    const auto id = RequestId(reset);
    if (!id) return;
    Debug("Admob {} request", name);
    FirebaseLogger::BannerCall(name, *id);

    const BannerSize size = settings.adaptive ? BannerSize::Adaptive : BannerSize::Standard;
    bannerSmall = manager.sdk.CreateBanner(*id, size, settings.position);
    // The id is captured by value, so the log names the one this view was requested with even
    // after the waterfall has moved on.
    Listen(bannerSmall->onLoaded, [this, id] { OnLoaded(*id); });
    Listen(bannerSmall->onFailed, [this, id](const AdError& error) { OnFailed(*id, error); });
    ReportRevenueOf(bannerSmall->onPaid);
    bannerSmall->Load(settings.collapsible ? AdRequestExtras{{"collapsible", "bottom"}} : AdRequestExtras{});
    bannerSmall->SetVisible(settings.collapsible);
}

void SmallBanner::OnLoaded(const std::string& id) {
    waterfall.Succeed();
    FirebaseLogger::BannerReady(name, id);
    Debug("Admob {} load success", name);
    bannerSmall->SetVisible(settings.collapsible || showSmallBanner);
}

void SmallBanner::OnFailed(const std::string& id, const AdError& error) {
    if (waterfall.Fail()) Load(false);
    FirebaseLogger::BannerCallFail(name, error.code, id);
    Debug("Admob {} load fail, message: {}", name, error.message);
}

void SmallBanner::Show() {
    const bool allowed = manager.AdsAllowed() && manager.UseAdmobBanner();
    if (allowed) {
        showSmallBanner = true;
        Debug("Admob {} show", name);
    }
    // A Show that is not allowed hides the view that is there. Show never starts a load: without a
    // view it only records the wish.
    if (bannerSmall) bannerSmall->SetVisible(allowed);
}

void SmallBanner::Hide() {
    showSmallBanner = false;
    Debug("Admob {} hide", name);
    if (bannerSmall) bannerSmall->SetVisible(false);
}

}  // namespace nm
