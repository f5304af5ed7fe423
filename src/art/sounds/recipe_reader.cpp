/*
 * Turns parsed JSON into instruments, sound recipes and engine voices, checking each number
 * against a range on the way. Instruments have to be read first, because a recipe's tracks look
 * theirs up by name and take a copy of its layers. Optional members leave the defaults of the
 * structs they fill. The code after a failed check relies on Fail to throw, so nothing out of
 * range gets as far as the synthesis.
 */
#include "art/sounds/recipe_reader.h"

#include "engine/base/json.h"

#include <fmt/core.h>

namespace nm {
namespace {

// Both ends are allowed: Within refuses only what lies beyond them.
struct Range {
    float least;
    float most;
};

// Starts above 0 because Sweep::At divides one frequency by the one before it.
constexpr Range Hertz{1, 20000};
// Includes 0, which has a meaning of its own in several fields: a decay that holds, a length that
// follows the note, a track with no echo.
constexpr Range Seconds{0, 300};
// Keeps lengths and bars above 0: the mixing divides by the bar and wraps loops by their frame
// count.
constexpr Range Duration{0.01f, 300};
constexpr Range Share{0, 1};
constexpr Range Amount{0, 100};
constexpr Range Resonance{0.1f, 200};
constexpr Range Decibels{-60, 0};

float Within(const Json& json, Range range) {
    const auto value = json.As<float>();
    if (value < range.least || value > range.most) json.Fail(fmt::format("expected {} to {}", range.least, range.most));
    return value;
}

// Leaves the default where the member is absent.
void ReadOptional(const Json& json, std::string_view key, Range range, float& value) {
    if (json.Has(key)) value = Within(json[key], range);
}

// A lone number counts as a list of one, so 440 is a steady pitch while [880, 220] is a glide. An
// empty list is refused, because Sweep::At needs at least one value.
std::vector<float> ReadNumbers(const Json& json, Range range) {
    std::vector<float> numbers;
    for (const Json& item : json.isArray() ? json.Items() : std::vector{json}) numbers.push_back(Within(item, range));
    if (numbers.empty()) json.Fail("is empty");
    return numbers;
}

// An absent wobble has depth 0, which WobbleAt takes as none. A depth of at most 1 keeps the
// factor 1 + wobble from going below 0, so a tremolo cannot turn the wave upside down.
SoundLayer::Wobble ReadWobble(const Json& layer, std::string_view key) {
    if (!layer.Has(key)) return {};
    return {Within(layer[key]["hz"], Amount), Within(layer[key]["depth"], Share)};
}

Wave ReadWave(const Json& json) {
    return json.AsOneOf<Wave>({{"sine", Wave::Sine},
                               {"triangle", Wave::Triangle},
                               {"saw", Wave::Saw},
                               {"square", Wave::Square},
                               {"noise", Wave::Noise},
                               {"crackle", Wave::Crackle}});
}

void ReadEnvelope(const Json& json, SoundLayer& layer) {
    ReadOptional(json, "delay", Seconds, layer.delay);
    ReadOptional(json, "length", Seconds, layer.length);
    ReadOptional(json, "attack", Seconds, layer.attack);
    ReadOptional(json, "decay", Seconds, layer.decay);
    ReadOptional(json, "sustain", Share, layer.sustain);
    ReadOptional(json, "release", Seconds, layer.release);
}

// The filters are added in this fixed order, whatever the order in the JSON, and Shape runs them
// one after another. They all share one `q`.
void ReadFilters(const Json& json, SoundLayer& layer) {
    using enum dsp::FilterMode;
    for (const auto& [key, mode] : {std::pair{"highPass", HighPass}, {"bandPass", BandPass}, {"lowPass", LowPass}}) {
        if (json.Has(key)) layer.filters.push_back({mode, {ReadNumbers(json[key], Hertz)}});
    }
    ReadOptional(json, "q", Resonance, layer.q);
}

SoundLayer ReadLayer(const Json& json, bool playsNotes) {
    SoundLayer layer;
    if (json.Has("wave")) layer.wave = ReadWave(json["wave"]);
    // A layer of an instrument may leave out `hz` and follow the note. A free layer has no note to
    // follow, so its tones must name a pitch. A crackle needs `hz` in both cases, as its grains a
    // second, and noise in neither.
    const bool needsPitch = layer.wave == Wave::Crackle || (layer.wave != Wave::Noise && !playsNotes);
    // An `hz` given without need still counts: it fixes the pitch of an instrument's layer,
    // whatever the note.
    if (needsPitch || json.Has("hz")) layer.pitch.hertz = ReadNumbers(json["hz"], Hertz);
    ReadOptional(json, "ratio", Amount, layer.ratio);
    ReadOptional(json, "detune", Amount, layer.detune);
    ReadOptional(json, "gain", Amount, layer.gain);
    ReadOptional(json, "drive", Amount, layer.drive);
    if (json.Has("fm")) {
        // Leaves the modulator's decay at 0, so the modulation holds unless the member below is
        // there.
        layer.modulator = {Within(json["fm"]["ratio"], Amount), Within(json["fm"]["depth"], Amount)};
        ReadOptional(json["fm"], "decay", Seconds, layer.modulator.decay);
    }
    layer.vibrato = ReadWobble(json, "vibrato");
    layer.tremolo = ReadWobble(json, "tremolo");
    ReadEnvelope(json, layer);
    ReadFilters(json, layer);
    return layer;
}

Instrument ReadLayers(const Json& json, bool playsNotes) {
    Instrument layers;
    for (const Json& layer : json.Items()) layers.push_back(ReadLayer(layer, playsNotes));
    return layers;
}

// A bad word is reported as a failure of this JSON value. A score without bars is refused, because
// AddTrack moves on by the score's length and would never reach the end of a loop.
Score ReadScore(const Json& json, const Phrases& phrases) {
    Score score;
    try {
        score = ParseScore(json.As<std::string>(), phrases);
    } catch (const std::invalid_argument& error) {
        json.Fail(error.what());
    }
    if (score.bars == 0) json.Fail("is empty");
    return score;
}

SoundTrack ReadTrack(const Json& json, const Instruments& instruments, const Phrases& phrases) {
    const auto instrument = instruments.find(json["instrument"].As<std::string>());
    if (instrument == instruments.end()) json["instrument"].Fail("no such instrument");
    // The instrument is copied, so a recipe does not depend on the map once it is read.
    SoundTrack track{instrument->second, ReadScore(json["notes"], phrases)};
    ReadOptional(json, "gain", Amount, track.gain);
    // Desk::Add takes the square roots of 1 - pan and 1 + pan, so the pan must not leave this
    // range.
    ReadOptional(json, "pan", {-1, 1}, track.pan);
    ReadOptional(json, "room", Share, track.room);
    ReadOptional(json, "echo", Seconds, track.echo);
    return track;
}

// The texts are only stored here. They are parsed where a score names them, so a mistake in a
// phrase that no score uses goes unnoticed.
Phrases ReadPhrases(const Json& sound) {
    Phrases phrases;
    if (sound.Has("phrases")) {
        for (const auto& [name, text] : sound["phrases"].Members()) phrases[name] = text.As<std::string>();
    }
    return phrases;
}

}  // namespace

Instruments ReadInstruments(const Json& json) {
    Instruments instruments;
    for (const auto& [name, layers] : json.Members()) instruments[name] = ReadLayers(layers, true);
    return instruments;
}

SoundRecipe ReadSoundRecipe(const Json& json, const Instruments& instruments) {
    SoundRecipe recipe;
    recipe.length = Within(json["length"], Duration);
    recipe.level = Within(json["level"], Decibels);
    recipe.channels = json.Get("stereo", false) ? 2 : 1;
    recipe.loop = json.Get("loop", false);
    ReadOptional(json, "bar", Duration, recipe.bar);
    ReadOptional(json, "room", Share, recipe.room);
    if (json.Has("layers")) recipe.layers = ReadLayers(json["layers"], false);
    if (json.Has("tracks")) {
        // The scores are expanded into notes while the tracks are read, so the phrases can go when
        // this block ends.
        const Phrases phrases = ReadPhrases(json);
        for (const Json& track : json["tracks"].Items())
            recipe.tracks.push_back(ReadTrack(track, instruments, phrases));
    }
    if (recipe.layers.empty() && recipe.tracks.empty()) json.Fail("needs layers or tracks");
    return recipe;
}

// Only the two whine members may be left out, and they then stay 0. The list of resonances may be
// empty, but that of firing strengths may not.
EngineVoice ReadEngineVoice(const Json& json) {
    EngineVoice voice;
    voice.topRpm = Within(json["topRpm"], {1000, 20000});
    voice.firing = ReadNumbers(json["firing"], Share);
    voice.pulseWidth = Within(json["pulseWidth"], {0.01f, 1});
    voice.roughness = Within(json["roughness"], Share);
    voice.rasp = Within(json["rasp"], Share);
    voice.drive = Within(json["drive"], Amount);
    voice.brightness = Within(json["brightness"], Hertz);
    ReadOptional(json, "whineOrder", Amount, voice.whineOrder);
    ReadOptional(json, "whine", Share, voice.whine);
    for (const Json& pipe : json["resonances"].Items())
        voice.resonances.push_back(
            {Within(pipe["hz"], Hertz), Within(pipe["q"], Resonance), Within(pipe["gain"], Amount)});
    return voice;
}

}  // namespace nm
