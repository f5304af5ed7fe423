#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace nm {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

// Pretends that the listed devices are somewhere else.
struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debug;
};

// Asks the player whether ads may be shown, where that must be asked, and remembers the answer.
class ConsentSdk {
public:
    // The error's message, or nothing.
    using Error = std::optional<std::string>;
    using Callback = std::function<void(const Error&)>;

    virtual ~ConsentSdk() = default;

    // Obtained once the player has answered, whichever way.
    virtual ConsentStatus status() const = 0;
    virtual bool canRequestAds() const = 0;
    virtual bool privacyOptionsRequired() const = 0;

    virtual void UpdateConsent(const Referable& owner, const ConsentRequest& request, Callback onDone) = 0;
    virtual void LoadAndShowFormIfRequired(const Referable& owner, Callback onDone) = 0;
    virtual void ShowPrivacyOptionsForm(const Referable& owner, Callback onDone) = 0;
    virtual void Reset() = 0;
};

}  // namespace nm
