#pragma once

#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "sdk/consent_sdk.h"

namespace nm {

class Button;
class Json;

// The consent step: no ad is asked for until it has allowed that. Each stage is reported to analytics.
class UMP final : public StaticInstance<UMP> {
public:
    UMP(ConsentSdk& consent, ConsentDebugSettings debugSettings, Button* buttonReset = nullptr);

    static ConsentDebugSettings ReadSettings(const Json& json);

    // The update or the form has failed.
    bool HasUnknownError = false;
    // A request has ended without leave to ask for ads, so nobody should wait for one.
    Signal<> OnAdsRefused;
    // The player's answer is known, at the start or again in the privacy options: whether they allow ads.
    Signal<bool> OnConsentChanged;

    bool CanRequestAds() const { return consent.canRequestAds(); }
    // The player has answered, and would rather see no ads.
    bool AdsDeclined() const { return consent.status() == ConsentStatus::Obtained && !CanRequestAds(); }
    // The form is on screen. Whatever counts time for the player waits meanwhile, for nobody is watching it.
    static bool IsAsking() { return Instance() && Instance()->asking; }

    // Shows the form if need be, and runs `onCanRequestAd` if ads are allowed. Does nothing during another request.
    Sequence DOGatherConsent(Sequence onCanRequestAd);
    // Lets the player answer again, with effect at once. `onComplete` gets the error's message, if there is one.
    void ShowPrivacyOptionsForm(Ref<Button> privacyButton, ConsentSdk::Callback onComplete);
    void ResetConsentInformation();

private:
    void Awake() override;
    void OnConsentUpdated(const ConsentSdk::Error& error);
    void OnFormClosed(const ConsentSdk::Error& error);
    void RunWaitingStep();
    bool isRequestOver() const;
    std::string statusName() const;
    void LogStatus(std::string_view note) const;

    ConsentSdk& consent;
    ConsentDebugSettings debugSettings;
    Sequence OnCanRequestAd;  // empty once somebody has taken it to run
    bool isChecking = false;
    bool asking = false;
};

}  // namespace nm
