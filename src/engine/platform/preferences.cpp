/*
 * Keeps named settings in memory as one JSON object and hands the whole of it to the file writer
 * when it has changed. Setters change the object and then save if the last write is long enough
 * ago; otherwise the change waits for a later call. Loading has to come first, as it replaces the
 * values and decides whether the file may be written at all.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"

namespace nm::Preferences {
namespace {

using Values = nlohmann::ordered_json;

// A slider dragged to and fro changes its setting every frame; the file follows at most this often.
constexpr double LeastSecondsBetweenWrites = 0.25;

struct Writes : Referable {
    // What the writer was last given, or what was loaded; equal values need no write.
    Values handedOver = Values::object();
    // Starts one interval in the past, so that a change at time 0 is written at once.
    double lastTime = -LeastSecondsBetweenWrites;
    bool allowed = true;      // false for a file that is there but could not be read: it is never written over
    std::string lastFailure;  // so that a failure that lasts is told once
};

Values values = Values::object();
Writes writes;

std::string FilePath() {
    return Application::DataPath("preferences.json");
}

// The writer tries a failed copy again by itself.
void OnWritten(std::error_code error) {
    // Success forgets the failure, so that the same one is told again if it comes back.
    if (!error) return writes.lastFailure.clear();
    if (std::exchange(writes.lastFailure, error.message()) != error.message())
        Log::Warning("Cannot write {}: {}", FilePath(), error.message());
}

Values Read() {
    std::error_code error;
    const std::optional<std::string> text = Files::Read(FilePath(), error, Json::MaxOutsideBytes);
    // No file yet is the normal first run and gets no warning.
    if (error == std::errc::no_such_file_or_directory) return Values::object();
    if (!text) {
        writes.allowed = false;
        Log::Warning("{} cannot be read: {}. The settings are at their defaults for now, and the file is left as it is",
                     FilePath(), error.message());
        return Values::object();
    }
    // Damaged content, unlike an unreadable file, leaves writing allowed, so the next change
    // replaces it.
    try {
        const Json stored = Json::ParseOutside(*text, FilePath());
        if (stored.isObject()) return stored.value();
        Log::Warning("{} is not an object; the settings are back at their defaults", FilePath());
    } catch (const AssetError& error) {
        Log::Warning("Ignoring {}; the settings are back at their defaults", error.what());
    }
    return Values::object();
}

}  // namespace

bool Has(const std::string& key) {
    return values.contains(key);
}

// The kind of number counts: a 3 stored by SetFloat is not an integer and reads as the fallback
// here.
int GetInt(const std::string& key, int fallback) {
    return Has(key) && values[key].is_number_integer() ? RoundToInt(values[key].get<double>()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const float value = Has(key) && values[key].is_number() ? values[key].get<float>() : fallback;
    // A value that is not finite would spread through the game's sums. In the file it becomes
    // null, which is no number and gives the fallback too.
    return std::isfinite(value) ? value : fallback;
}

std::string GetString(const std::string& key, std::string fallback) {
    return Has(key) && values[key].is_string() ? values[key].get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    values[key] = value;
    SaveWhenDue();
}

void SetFloat(const std::string& key, float value) {
    values[key] = value;
    SaveWhenDue();
}

void SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
    SaveWhenDue();
}

void Delete(const std::string& key) {
    values.erase(key);
    SaveWhenDue();
}

void DeleteAll() {
    values.clear();
    SaveWhenDue();
}

void Save() {
    // Comparing the whole object means that a setting changed and changed back within the interval
    // costs no write.
    if (!writes.allowed || values == writes.handedOver) return;
    // Broken UTF-8 in a string is replaced, where the default handler would throw.
    const std::string text = values.dump(2, ' ', false, Values::error_handler_t::replace);
    FileWriter::Write(FilePath(), text + "\n", writes, OnWritten);
    writes.handedOver = values;
    writes.lastTime = Time::unscaledNow();
}

void SaveWhenDue() {
    // With a write at 10.0 s, a change at 10.1 s waits, and the first call from 10.25 s on writes
    // it with any that followed.
    if (Time::unscaledNow() - writes.lastTime >= LeastSecondsBetweenWrites) Save();
}

void Load() {
    // Before reading, since Read may forbid writing again.
    writes.allowed = true;
    writes.lastFailure.clear();
    writes.lastTime = -LeastSecondsBetweenWrites;
    values = Read();
    // The loaded values count as handed over, so loading alone never writes the file.
    writes.handedOver = values;
}

}  // namespace nm::Preferences
