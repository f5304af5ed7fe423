/*
 * Fills the braces of a row's name and label, joins keys to values and hands the event to
 * FirebaseLogger::SendLog. The debug line comes first, so it shows ad-unit ids that may be emptied
 * afterwards, and also events that SendLog then drops.
 */
#include "services/analytics/event_sender.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "services/analytics/firebase_logger.h"

namespace nm::AnalyticsEvents {
namespace {

std::string Filled(std::string_view pattern, const NameParts& parts) {
    // Parts that the pattern does not use are ignored, so text without braces comes out unchanged.
    return fmt::format(fmt::runtime(pattern), parts[0], parts[1], parts[2]);
}

void WriteDebugLine(std::string_view label, const AnalyticsParameters& parameters) {
    std::vector<std::string> pairs;
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { pairs.push_back(fmt::format("{}: {}", parameter.key, value)); },
                   parameter.value);
    }
    Log::Info("{}{}, Parameter ({})", FirebaseLogger::prefix, label, fmt::join(pairs, ", "));
}

}  // namespace

void SendRow(std::string_view name, std::string_view label, const NameParts& parts,
             std::span<const std::string_view> keys, std::span<const AnalyticsValue> values) {
    AnalyticsParameters parameters;
    // The values must be at least as many as the keys; SendNamed gives equal numbers.
    for (size_t i = 0; i < keys.size(); ++i) parameters.push_back({std::string{keys[i]}, values[i]});
    if (label != Silent && FirebaseLogger::LogDebug()) WriteDebugLine(Filled(label, parts), parameters);

    for (AnalyticsParameter& parameter : parameters) {
        if (parameter.key == AD_ID && !FirebaseLogger::LogAdUnit()) parameter.value = std::string{};
    }
    FirebaseLogger::SendLog(Filled(name, parts), parameters);
}

}  // namespace nm::AnalyticsEvents
