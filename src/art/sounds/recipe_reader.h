#pragma once

#include "art/sounds/engine_voice.h"
#include "art/sounds/sound_recipe.h"

#include <map>
#include <string>

// Reads the recipes that docs/sounds.md describes. Whatever is wrong throws an AssetError naming file and field.
namespace nm {

class Json;

using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const Json& json);
SoundRecipe ReadSoundRecipe(const Json& json, const Instruments& instruments);
EngineVoice ReadEngineVoice(const Json& json);

}  // namespace nm
