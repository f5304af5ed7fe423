#pragma once

#include <string>

// Small named settings, kept in the data folder. A missing key, or one of another type, reads as the fallback.
namespace nm::Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, std::string fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void Delete(const std::string& key);
void DeleteAll();

// Writes the changes, if any. The engine does so at quit.
void Save();
// For the engine. A damaged file reads as empty.
void Load();

}  // namespace nm::Preferences
