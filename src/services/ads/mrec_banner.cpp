/*
 * Keeps one medium-rectangle banner view and decides when to load, place and reveal it.
 * LoadMrecBanner creates a hidden view; OnLoaded reveals it if showMrec was set in the meantime,
 * and OnFailed moves along the waterfall until the ids run out. The final outcome goes to the
 * manager through LoadMrecSuccess or LoadMrecFail.
 */
#include "services/ads/mrec_banner.h"

#include "services/ads/ads_controller.h"
#include "services/ads/banner_placement.h"
#include "services/analytics/firebase_logger.h"

namespace nm {

// settings is kept by reference, so the object passed in must outlive the unit.
MrecBanner::MrecBanner(AdsController& manager, MrecName mrecName, const MrecSettings& settings)
    : AdUnit(manager, NameOf(mrecName), settings.waterfall), mrecName(mrecName), settings(settings) {}

bool MrecBanner::isFresh() const {
    // Age counts from the request, not from the load's arrival. With timeExpire at 90, an unseen
    // ad requested 80 seconds ago is fresh, and one requested 90 seconds ago is not.
    return isAvailable && !isDisplayed && waterfall.sinceRequest().totalSeconds() < settings.timeExpire;
}

void MrecBanner::LoadMrecBanner(bool reset) {
    if (isFresh() && !settings.ForceLoadOnCall) return;
    // With no ids there is no request and so no SDK callback, which is why the failure has to be
    // reported from here.
    if (waterfall.empty()) return Execute([this] { manager.LoadMrecFail(mrecName); });
    const auto id = RequestId(reset);
    if (!id) return;
    isAvailable = false;
    Debug("Admob {} request: {}", name, *id);
    FirebaseLogger::BannerCall(name, "");

    // The assignment destroys the previous view. BottomLeft holds only until Place runs below,
    // unless the configured position is None, which leaves it.
    mrecBanner = manager.sdk.CreateBanner(*id, BannerSize::MediumRectangle, AdPosition::BottomLeft);
    // Listeners are attached before Load so that an early result is not missed.
    Listen(mrecBanner->onLoaded, [this] { OnLoaded(); });
    Listen(mrecBanner->onFailed, [this](const AdError& error) { OnFailed(error); });
    ReportRevenueOf(mrecBanner->onPaid);
    Place(settings.position);
    mrecBanner->Load({});
    mrecBanner->SetVisible(false);
}

void MrecBanner::OnLoaded() {
    Debug("Admob {} load success", name);
    FirebaseLogger::BannerReady(name, "");
    waterfall.Succeed();
    isDisplayed = false;
    isAvailable = true;
    mrecBanner->SetVisible(showMrec);
    manager.LoadMrecSuccess(mrecName);
}

void MrecBanner::OnFailed(const AdError& error) {
    Debug("Admob {} load fail, message: {}", name, error.message);
    FirebaseLogger::BannerCallFail(name, error.code, "");
    if (waterfall.Fail()) {
        // isAvailable was cleared when the failed request began, so the freshness check does not
        // stop this retry.
        LoadMrecBanner(false);
    } else {
        manager.LoadMrecFail(mrecName);
    }
}

void MrecBanner::ShowMrecBanner(bool reload, RectanglePosition showPos) {
    if (!manager.AdsAllowed() || !manager.UseAdmobMrec()) {
        if (mrecBanner) mrecBanner->SetVisible(false);
        return;
    }
    showMrec = true;
    Debug("Admob {} show: {}", name, NameOf(showPos));
    if (mrecBanner) {
        // Marks the ad as used: isFresh turns false, and the next LoadMrecBanner may fetch a new
        // one.
        isDisplayed = true;
        Place(showPos == RectanglePosition::None ? settings.position : showPos);
        mrecBanner->SetVisible(true);
    } else if (reload) {
        // showMrec is already set, so the view appears as soon as it has loaded.
        LoadMrecBanner(true);
    }
}

void MrecBanner::HideMrecBanner() {
    showMrec = false;
    Debug("Admob {} hide", name);
    if (mrecBanner) mrecBanner->SetVisible(false);
}

void MrecBanner::Place(RectanglePosition position) {
    // Left and Right have a computed corner and are the only positions that use settings.offset;
    // the others rely on the SDK's own anchors.
    const auto atSide = [this](ScreenSide side) {
        return CornerAtSide(AdScreen::Of(manager.sdk), mrecBanner->pixelSize(), side, settings.offset);
    };
    using enum RectanglePosition;
    // clang-format off
    switch (position) {
        case None:        return;
        case Left:        return mrecBanner->SetPosition(atSide(ScreenSide::Left));
        case Right:       return mrecBanner->SetPosition(atSide(ScreenSide::Right));
        case Center:      return mrecBanner->SetPosition(AdPosition::Center);
        case Top:         return mrecBanner->SetPosition(AdPosition::Top);
        case Bottom:      return mrecBanner->SetPosition(AdPosition::Bottom);
        case TopLeft:     return mrecBanner->SetPosition(AdPosition::TopLeft);
        case TopRight:    return mrecBanner->SetPosition(AdPosition::TopRight);
        case BottomLeft:  return mrecBanner->SetPosition(AdPosition::BottomLeft);
        case BottomRight: return mrecBanner->SetPosition(AdPosition::BottomRight);
    }
    // clang-format on
}

}  // namespace nm
