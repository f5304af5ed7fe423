/*
 * Declares two abstract interfaces for reporting: one for analytics events, one for attribution of
 * installs and ad revenue. Both take an event as a name with a list of key and value pairs, where
 * a value is text, a 64-bit integer or a double. Callers need only these interfaces, and the
 * implementation decides where an event goes.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace nm {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

// The pairs travel in a vector and not in a map, so their order is kept and nothing here stops a
// key from occurring twice.
struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Collects what players do.
class AnalyticsSdk {
public:
    // The events and keys that the service itself defines.
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view ParameterLevel = "level";
    static constexpr std::string_view ParameterCharacter = "character";
    static constexpr std::string_view ParameterValue = "value";
    static constexpr std::string_view ParameterCurrency = "currency";
    static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";

    // Until a check fills it in, it says that analytics are not available.
    struct Dependencies {
        bool available = false;
        std::string name;
    };

    virtual ~AnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(const Referable& owner, std::function<void(const Dependencies&)> onDone) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currencyCode;
    AnalyticsParameters additionalParameters;
};

// Ties installs and revenue to the campaigns that brought them.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsParameters& values) = 0;
};

}  // namespace nm
