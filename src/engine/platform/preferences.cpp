#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/platform/application.h"

namespace nm::Preferences {
namespace {

using Values = nlohmann::json;

Values values = Values::object();
Values saved = values;

std::string FilePath() {
    return Application::DataPath("preferences.json");
}

}  // namespace

bool Has(const std::string& key) {
    return values.contains(key);
}

int GetInt(const std::string& key, int fallback) {
    return Has(key) && values[key].is_number_integer() ? RoundToInt(values[key].get<double>()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const float value = Has(key) && values[key].is_number() ? values[key].get<float>() : fallback;
    return std::isfinite(value) ? value : fallback;
}

std::string GetString(const std::string& key, std::string fallback) {
    return Has(key) && values[key].is_string() ? values[key].get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    values[key] = value;
}

void SetFloat(const std::string& key, float value) {
    values[key] = value;
}

void SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
}

void Delete(const std::string& key) {
    values.erase(key);
}

void DeleteAll() {
    values.clear();
}

void Save() {
    if (values == saved) return;
    const std::string text = values.dump(2, ' ', false, Values::error_handler_t::replace);
    if (const auto error = Files::WriteAtomically(FilePath(), text + "\n")) {
        return Log::Warning("Cannot write {}: {}", FilePath(), error.message());
    }
    saved = values;
}

void Load() {
    values = Values::parse(Files::Read(FilePath()).value_or("{}"), nullptr, false);
    if (!values.is_object()) {
        Log::Warning("{} is damaged; the settings are back at their defaults", FilePath());
        values = Values::object();
    }
    saved = values;
}

}  // namespace nm::Preferences
