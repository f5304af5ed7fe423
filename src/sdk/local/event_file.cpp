#include "sdk/local/event_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace nm {
namespace {

std::string LineOf(std::string_view event, const AnalyticsParameters& parameters) {
    using Document = nlohmann::ordered_json;
    Document line{{"name", event}, {"params", Document::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line["params"][parameter.key] = value; }, parameter.value);
    }
    return line.dump(-1, ' ', false, Document::error_handler_t::replace) + '\n';
}

}  // namespace

EventFile::EventFile(std::string_view name) : path(Application::DataPath(name)), size(Files::SizeOf(path)) {}

void EventFile::Append(std::string_view event, const AnalyticsParameters& parameters) {
    const std::string line = LineOf(event, parameters);
    if (size + line.size() > MaxBytes && !Files::Rename(path, path + ".1")) size = 0;

    if (const std::error_code error = Files::Append(path, line)) {
        if (!std::exchange(warned, true)) Log::Warning("Cannot write {}: {}", path, error.message());
        return;
    }
    size += line.size();
}

}  // namespace nm
