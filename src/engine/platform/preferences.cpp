#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/platform/application.h"

namespace nm::Preferences {
namespace {

using Values = nlohmann::ordered_json;

Values values = Values::object();
Values saved = values;
std::string lastFailure;  // so that a failure that lasts is told once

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
    Save();
}

void SetFloat(const std::string& key, float value) {
    values[key] = value;
    Save();
}

void SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
    Save();
}

void Delete(const std::string& key) {
    values.erase(key);
    Save();
}

void DeleteAll() {
    values.clear();
    Save();
}

void Save() {
    if (values == saved) return;
    const std::string text = values.dump(2, ' ', false, Values::error_handler_t::replace);
    if (const auto error = Files::WriteAtomically(FilePath(), text + "\n")) {
        if (std::exchange(lastFailure, error.message()) != error.message())
            Log::Warning("Cannot write {}: {}", FilePath(), error.message());
        return;
    }
    lastFailure.clear();
    saved = values;
}

void Load() {
    values = Values::object();
    lastFailure.clear();
    try {
        if (const auto stored = Json::ReadOutside(FilePath()); stored && stored->isObject())
            values = stored->value();
        else if (stored)
            Log::Warning("{} is not an object; the settings are back at their defaults", FilePath());
    } catch (const AssetError& error) {
        Log::Warning("Ignoring {}; the settings are back at their defaults", error.what());
    }
    saved = values;
}

}  // namespace nm::Preferences
