/*
 * Turns analytics and attribution calls into lines of an EventFile, and answers the dependency
 * check from the simulated failures.
 */
#include "sdk/local/local_analytics.h"

namespace nm {

void LocalAnalytics::CheckAndFixDependencies(const Referable& owner, std::function<void(const Dependencies&)> onDone) {
    // The outcome is settled here and copied into the answer together with onDone, as neither
    // local would outlive this method.
    const bool available = !Fails(ServiceFailure::AnalyticsStart);
    Answer(owner, [=] { onDone({available, available ? "Available" : "Unavailable"}); });
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    file.Append(name, parameters);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    AnalyticsParameters parameters{{"monetization_network", revenue.monetizationNetwork},
                                   {"mediation_network", revenue.mediationNetwork},
                                   {"revenue", revenue.revenue},
                                   {"currency", revenue.currencyCode}};
    // The extras follow the four fixed pairs, so an extra with the key "currency" replaces the
    // fixed value when the line is built.
    parameters.insert(parameters.end(), revenue.additionalParameters.begin(), revenue.additionalParameters.end());
    file.Append("ad_revenue", parameters);
}

}  // namespace nm
