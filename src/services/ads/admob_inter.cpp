/*
 * Runs one interstitial through its cycle: load down the waterfall, connect the ad's events, show
 * it, and on closing or failing restore the sound, run the waiting action and, if preload is set,
 * load the next. One ad and one waiting action are held at a time.
 */
#include "services/ads/admob_inter.h"

#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {

AdmobInter::AdmobInter(AdsController& manager, InterName interName, const FullScreenUnitSettings& settings)
    : AdUnit(manager, NameOf(interName), settings.waterfall), interName(interName), preload(settings.preload) {}

bool AdmobInter::allowed() const {
    return manager.AdsAllowed() && manager.UseAdmobInter();
}

void AdmobInter::LoadAdmobInter(bool reset) {
    if (!allowed()) return;
    // A unit without ids is reported as a failed load, so the manager still hears an outcome.
    if (waterfall.empty()) return Execute([this] { manager.LoadInterFail(interName); });
    const auto id = RequestId(reset);
    if (!id) return;
    // The old ad is dropped only once there is an id to request; the returns above leave it ready
    // to show.
    inter.reset();
    Debug("Admob {} load: {}", name, *id);
    FirebaseLogger::InterCall(name, "");
    manager.sdk.LoadFullScreen(*this, AD_FORMAT::Interstitial, *id, [this](const auto& load) { OnLoadEnded(load); });
}

void AdmobInter::OnLoadEnded(const AdLoad<FullScreenAd>& load) {
    if (!load.ad) {
        Debug("Admob {} load fail: {}", name, load.error.message);
        FirebaseLogger::InterCallFail(name, load.error.code, "");
        // With two ids, the first failure requests the second without a reset, and the manager
        // hears of a failure only when the second fails too.
        if (waterfall.Fail()) {
            LoadAdmobInter(false);
        } else {
            manager.LoadInterFail(interName);
        }
        return;
    }
    inter = load.ad;
    waterfall.Succeed();
    RegisterHandlers();
    Debug("Admob {} load success: {}", name, waterfall.sinceRequest().seconds());
    FirebaseLogger::InterReady(name, "");
    manager.LoadInterSuccess(interName);
}

void AdmobInter::RegisterHandlers() {
    Listen(inter->onOpened, [this] {
        Debug("Admob {} open", name);
        manager.MuteGameSound();
    });
    Listen(inter->onClosed, [this] {
        Debug("Admob {} close", name);
        FirebaseLogger::InterShowSuccess(name, currentPlacement, manager.CurrentLevel(), manager.CurrentMode);
        Finish();
    });
    Listen(inter->onFailedToShow, [this](const AdError& error) {
        Debug("Admob {} show fail, error: {}", name, error.message);
        FirebaseLogger::InterShowFail(name, currentPlacement, manager.CurrentLevel(), manager.CurrentMode, error.code);
        Finish();
    });
    ReportRevenueOf(inter->onPaid);
}

void AdmobInter::ShowAdmobInter(Action onSuccess, std::string_view place) {
    // The game waits for this action to go on, so it runs even when ads are not allowed.
    if (!allowed()) return Call(onSuccess);
    if (place.empty()) place = name;
    FirebaseLogger::InterShow(name, place, manager.CurrentLevel(), manager.CurrentMode);

    // A close arrives a frame late, and the action that waits for it must not be replaced meanwhile.
    if (IsReady() && !OnInterComplete) {
        // The placement and the action are stored before Show, because the close and failure
        // handlers read them.
        currentPlacement = place;
        OnInterComplete = std::move(onSuccess);
        // The sound is muted here and again when the ad opens, but restored once in Finish, so the
        // mute must not count its calls.
        manager.MuteGameSound();
        inter->Show();
        return;
    }
    // This path also takes a show requested while an earlier one still waits for its close; the
    // new action runs at once and the earlier one stays in place.
    Debug("Don't have interstitial, use admob - don't use reward");
    FirebaseLogger::InterShowNotReady(name, place, manager.CurrentLevel(), manager.CurrentMode);
    Call(onSuccess);
    if (preload) LoadAdmobInter(true);
}

void AdmobInter::Finish() {
    // Time comes back first, for the action may stop it again with an ad of its own.
    manager.OpenGameSound();
    // The member is emptied before the action runs, so an action that asks for another
    // interstitial does not find this one still waiting, and one it stores is not wiped
    // afterwards.
    Call(std::exchange(OnInterComplete, nullptr));
    if (preload) LoadAdmobInter(true);
}

}  // namespace nm
