#pragma once

#include "sdk/consent_sdk.h"
#include "sdk/local/local_provider.h"

namespace nm {

// Asks with a form of its own, and keeps the answer in consent.txt.
class LocalConsent final : public LocalProvider, public ConsentSdk {
public:
    explicit LocalConsent(const ServiceSettings& settings);

    ConsentStatus status() const override;
    bool canRequestAds() const override { return accepted.value_or(status() == ConsentStatus::NotRequired); }
    bool privacyOptionsRequired() const override { return accepted || required.value_or(false); }

    void UpdateConsent(const Referable& owner, const ConsentRequest& request, Callback onDone) override;
    void LoadAndShowFormIfRequired(const Referable& owner, Callback onDone) override;
    void ShowPrivacyOptionsForm(const Referable& owner, Callback onDone) override;
    void Reset() override;

private:
    void Store(bool answer);

    const std::string path;
    std::optional<bool> required;  // known after an update
    std::optional<bool> accepted;
};

}  // namespace nm
