/*
 * Implements the two reporting interfaces on top of local files. Each class owns an EventFile, and
 * with it a size limit and a single warning about failed writes. LocalAnalytics is a LocalProvider
 * whose settings can make its start fail, while LocalAttribution is a plain Component and takes no
 * settings.
 */
#pragma once

#include "sdk/analytics_sdk.h"
#include "sdk/local/event_file.h"
#include "sdk/local/local_provider.h"

namespace nm {

// Analytics that stay on the machine, in analytics.jsonl.
class LocalAnalytics final : public LocalProvider, public AnalyticsSdk {
public:
    explicit LocalAnalytics(const ServiceSettings& settings) : LocalProvider(settings) {}

    void CheckAndFixDependencies(const Referable& owner, std::function<void(const Dependencies&)> onDone) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    EventFile file{"analytics.jsonl"};
};

// Attribution that stays on the machine, in attribution.jsonl.
class LocalAttribution final : public Component, public AttributionSdk {
public:
    // Only leaves a mark in the file; LogAdRevenue does not depend on it.
    void StartAdRevenue() override { file.Append("ad_revenue_start", {}); }
    void LogAdRevenue(const AdRevenue& revenue) override;
    void SendEvent(std::string_view name, const AnalyticsParameters& values) override { file.Append(name, values); }

private:
    EventFile file{"attribution.jsonl"};
};

}  // namespace nm
