/*
 * Asks the player for ad consent through the consent SDK and holds back a given step until ads may
 * be requested. DOGatherConsent starts an update and waits frame by frame, while OnConsentUpdated
 * and OnFormClosed end the request by clearing isChecking. The step is stored in OnCanRequestAd,
 * and whoever runs it moves it out, so it runs once at most.
 */
#include "services/consent/ump.h"

#include "engine/base/dispatch.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

constexpr std::string_view logPrefix = "UMP ";

}  // namespace

UMP::UMP(ConsentSdk& consent, ConsentDebugSettings debugSettings, Button* buttonReset)
    : consent(consent), debugSettings(std::move(debugSettings)) {
    if (buttonReset) buttonReset->onClick.Connect(*this, &UMP::ResetConsentInformation);
}

ConsentDebugSettings UMP::ReadSettings(const Json& json) {
    using enum DebugGeography;
    return {json["debugGeography"].AsOneOf<DebugGeography>({{"Disabled", Disabled}, {"EEA", EEA}, {"NotEEA", NotEEA}}),
            json["testDeviceIds"].AsList<std::string>()};
}

void UMP::Awake() {
    StaticInstance::Awake();
    gameObject().KeepAcrossScenes();
}

Sequence UMP::DOGatherConsent(Sequence onCanRequestAd) {
    if (!Instance()) {
        Log::Error("{}AdmobConsentController NULL", logPrefix);
        co_return;
    }
    if (isChecking) co_return;
    // A step still waiting from an earlier refused request is replaced here.
    OnCanRequestAd = std::move(onCanRequestAd);
    isChecking = true;

    ConsentRequest request;
    // With Disabled the whole debug part is left out of the request, the test device list
    // included.
    if (debugSettings.debugGeography != DebugGeography::Disabled) request.debug = debugSettings;
    LogStatus(" --> UPDATE");
    consent.UpdateConsent(*this, request, [this](const ConsentSdk::Error& error) { OnConsentUpdated(error); });
    LogStatus(" --> WAIT!");
    while (!isRequestOver()) co_await NextFrame();

    FirebaseLogger::RegularEvent("ump_status_" + statusName());
    LogStatus("");
    // Listeners hear the answer before the step runs, so the ads side already knows the consent
    // when ads are first asked for.
    OnConsentChanged.Emit(!AdsDeclined());
    // A refusal leaves the step stored, so RunWaitingStep can still start it if the player later
    // allows ads in the privacy options.
    if (!CanRequestAds()) {
        OnAdsRefused.Emit();
    } else if (const Sequence step = std::move(OnCanRequestAd)) {
        co_await step;
    }
}

bool UMP::isRequestOver() const {
    // A status of NotRequired or Obtained ends the wait even if the update has not answered yet.
    // isChecking then stays true until it does, which keeps a second request out.
    return !isChecking || consent.status() == ConsentStatus::NotRequired || consent.status() == ConsentStatus::Obtained;
}

void UMP::OnConsentUpdated(const ConsentSdk::Error& error) {
    if (error) {
        FirebaseLogger::RegularEvent("ump_update_error_" + statusName());
        isChecking = false;
        HasUnknownError = true;
    } else if (CanRequestAds()) {
        Log::Info("{}Update {} -- Consent has already been gathered or not required", logPrefix, ToUpper(statusName()));
        FirebaseLogger::RegularEvent("ump_update_success_" + statusName());
        isChecking = false;
        // For when the gathering sequence ended on an older answer.
        Dispatch::Post(*this, [this] { RunWaitingStep(); });
    } else {
        LogStatus(" --> LOAD AND SHOW ConsentForm If Required");
        FirebaseLogger::RegularEvent("ump_loadshow");
        asking = true;
        consent.LoadAndShowFormIfRequired(*this, [this](const ConsentSdk::Error& result) { OnFormClosed(result); });
    }
}

void UMP::RunWaitingStep() {
    // Does nothing if the gathering sequence has already taken the step, or while a request is
    // still running.
    if (OnCanRequestAd && !isChecking && CanRequestAds()) StartSequence(std::move(OnCanRequestAd));
}

void UMP::OnFormClosed(const ConsentSdk::Error& error) {
    if (error) {
        HasUnknownError = true;
    } else {
        LogStatus(" --> LOAD AND SHOW SUCCESS");
    }
    FirebaseLogger::RegularEvent(error ? "ump_loadshow_error" : "ump_loadshow_success");
    // This lets the loop in DOGatherConsent go on when the form has failed or closed with the
    // status still at Required.
    isChecking = false;
    asking = false;
}

void UMP::ShowPrivacyOptionsForm(Ref<Button> privacyButton, ConsentSdk::Callback onComplete) {
    Log::Info("{}Showing privacy options form...", logPrefix);
    FirebaseLogger::RegularEvent("ump_option_show");
    asking = true;
    consent.ShowPrivacyOptionsForm(*this, [this, privacyButton, onComplete](const ConsentSdk::Error& error) {
        asking = false;
        if (!error) {
            // The form may stay open for long, so the button is tested in case its screen has gone
            // meanwhile.
            if (privacyButton) privacyButton->SetInteractable(consent.privacyOptionsRequired());
            Log::Info("{}Showing privacy options form - SUCCESS", logPrefix);
            OnConsentChanged.Emit(!AdsDeclined());
            RunWaitingStep();
        }
        Call(onComplete, error);
        FirebaseLogger::RegularEvent(error ? "ump_option_show_error" : "ump_option_show_success");
    });
}

void UMP::ResetConsentInformation() {
    FirebaseLogger::RegularEvent("ump_reset");
    consent.Reset();
}

std::string UMP::statusName() const {
    // Indexed by the enum's number, so the order must match ConsentStatus, and a new status needs
    // a name here.
    constexpr const char* StatusNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return StatusNames[static_cast<int>(consent.status())];
}

void UMP::LogStatus(std::string_view note) const {
    Log::Info("{}{}{}", logPrefix, ToUpper(statusName()), note);
}

}  // namespace nm
