#pragma once

#include <string>

// Small named settings, kept in the data folder. A missing key, or one of another type, reads as the fallback. Each
// change is written at once, as the save is, so that a kill at any moment leaves the old file or the new one.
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

// Writes the changes that could not be written, if any. The engine does so at quit.
void Save();
// For the engine. A damaged file reads as empty.
void Load();

}  // namespace nm::Preferences
