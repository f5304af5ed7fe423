/*
 * Reads back the events that the game has written as lines of JSON, and deletes the file so that
 * the next call starts afresh.
 */
#include "support/events.h"

#include <nlohmann/json.hpp>

#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/platform/application.h"

namespace nm {

Lines TakeEvents(std::string_view prefix, const std::string& file) {
    const std::string path = Application::DataPath(file);
    FileWriter::AwaitAll();
    Lines events;
    for (const std::string& line : Split(Files::Read(path).value_or(""), '\n')) {
        if (line.empty()) continue;
        const auto event = nlohmann::ordered_json::parse(line);
        const std::string name = event.at("name");
        // `ordered_json` keeps the keys in the order of the file, so a test can compare the text
        // as it stands.
        if (name.starts_with(prefix)) events.push_back(name + " " + event.at("params").dump());
    }
    // Events that the prefix left out go with the file, so a later call cannot find them.
    Files::Remove(path);
    return events;
}

Lines TakeEventNames(std::string_view prefix) {
    Lines names = TakeEvents(prefix);
    for (std::string& name : names) name.resize(name.find(' '));
    return names;
}

}  // namespace nm
