#pragma once

#include "engine/engine.h"

namespace nm {

// The engine settings that make it this game: its name, identifier and version.
EngineSettings GameSettings();

// Registers the game's resources and scenes with the running engine, and starts loading the first scene.
void StartGame();

// Reads "1280x720". Throws std::invalid_argument.
Size ParseSize(const std::string& text);

}  // namespace nm
