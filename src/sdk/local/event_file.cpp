/*
 * Appends events to a file as lines of JSON. Append turns the event into text at once and hands it
 * to FileWriter, whose result comes back through a callback.
 */
#include "sdk/local/event_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/file_writer.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace nm {
namespace {

std::string LineOf(std::string_view event, const AnalyticsParameters& parameters) {
    using Document = nlohmann::ordered_json;
    Document line{{"name", event}, {"params", Document::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        // A key that occurs twice keeps its last value.
        std::visit([&](const auto& value) { line["params"][parameter.key] = value; }, parameter.value);
    }
    // The indent of -1 keeps the object on one line. With replace, invalid UTF-8 becomes a
    // replacement character, where the default handler would throw.
    return line.dump(-1, ' ', false, Document::error_handler_t::replace) + '\n';
}

}  // namespace

EventFile::EventFile(std::string_view name) : path(Application::DataPath(name)) {}

void EventFile::Append(std::string_view event, const AnalyticsParameters& parameters) {
    const auto onWritten = [this](std::error_code error) {
        // The exchange lets only the first failure through, so a full disk does not bring a
        // warning for every event.
        if (error && !std::exchange(warned, true)) Log::Warning("Cannot write {}: {}", path, error.message());
    };
    FileWriter::Append(path, LineOf(event, parameters), *this, onWritten, MaxBytes);
}

}  // namespace nm
