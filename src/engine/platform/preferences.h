#pragma once

#include <string>

// Small named settings, kept in the data folder. A missing key, or one of another type, reads as the fallback. A change
// is handed to the file writer at once, as the save is, so that a kill at any moment leaves the old file or the new
// one; changes that follow it within a quarter of a second (a slider being dragged) go together a little later.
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

// Hands over the changes not yet handed over, if any; the writer tries a copy that failed again itself. The engine does
// so at quit and when the game goes to the background.
void Save();
// For the engine, once a frame: hands over the changes that waited for their turn.
void SaveWhenDue();
// For the engine. A damaged file reads as empty. A file that is there but cannot be read is left as it is: the
// settings start from their defaults and are not written in this run.
void Load();

}  // namespace nm::Preferences
