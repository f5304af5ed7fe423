/*
 * Reads all the recipes and registers a clip for each, whose samples come from a generator that
 * holds its own copy of the recipe. The instruments are loaded first, since effects and music
 * refer to them. Parsing happens here, so a faulty recipe fails during registration and not when
 * its sound is wanted.
 */
#include "art/sounds/sound_bank.h"

#include "art/sounds/recipe_reader.h"
#include "engine/audio/audio_system.h"
#include "engine/base/json.h"
#include "engine/base/resources.h"

namespace nm {
namespace {

// The format is fixed before a sample exists, so `length` and `channels` must match what the
// generator will return.
void RegisterClip(const std::string& folder, const std::string& name, float length, int channels,
                  const AudioClip::Generator& generator) {
    const AudioClip::Format format{dsp::FrameCount(length), channels, dsp::SampleRate};
    const std::string path = folder + "/" + name;
    Resources<AudioClip>::Register(path, [=] { return std::make_shared<AudioClip>(name, format, generator); });
    AudioSystem::Prepare(Resources<AudioClip>::Load(path));
}

// The lambda copies the recipe, because the caller's is a temporary.
void RegisterRecipe(const std::string& folder, const std::string& name, const SoundRecipe& recipe) {
    RegisterClip(folder, name, recipe.length, recipe.channels, [recipe] { return RenderSound(recipe); });
}

void RegisterEngine(const std::string& name, const EngineVoice& voice) {
    for (const EngineBand& band : EngineBands) {
        RegisterClip("Engines/" + name, std::string{band.name}, EngineLoopLength(voice, band), 1,
                     [voice, band] { return RenderEngineLoop(voice, band); });
    }
}

}  // namespace

void RegisterSounds() {
    const Instruments instruments = ReadInstruments(Json::Load("sounds/instruments.json"));
    for (const std::string& file : Assets::List("sounds/effects")) {
        for (const auto& [name, recipe] : Json::Load("sounds/effects/" + file).Members()) {
            RegisterRecipe("Sounds", name, ReadSoundRecipe(recipe, instruments));
        }
    }
    for (const std::string& file : Assets::List("sounds/music")) {
        // A music file holds one tune, named after the file: home.json becomes Music/home, which
        // MusicManager loads. An effects file holds many, named by their members.
        const std::string name = file.substr(0, file.rfind('.'));
        RegisterRecipe("Music", name, ReadSoundRecipe(Json::Load("sounds/music/" + file), instruments));
    }
    for (const auto& [name, voice] : Json::Load("sounds/engines.json").Members()) {
        RegisterEngine(name, ReadEngineVoice(voice));
    }
}

}  // namespace nm
