/*
 * Checks the shipped sound clips and the code that reads and renders their recipes. The
 * parameterised suite registers the sounds, loads the clips of one folder and measures level,
 * peak, offset and seam, then compares each clip's spectrum with those of the clips before it. The
 * other tests look for an engine loop's firing frequency, parse a score written as text, and feed
 * faulty recipes to the reader to compare its messages.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "art/sounds/recipe_reader.h"
#include "art/sounds/sound_bank.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/json.h"
#include "engine/base/resources.h"

namespace nm {
namespace {

using Samples = std::vector<float>;

// The first channel of a shipped clip.
Samples Load(const std::string& path) {
    const AudioClipPtr clip = Resources<AudioClip>::Load(path);
    const auto [frames, channels, rate] = clip->format();
    EXPECT_EQ(clip->samples().size(), static_cast<size_t>(frames * channels));
    Samples samples;
    // Samples of all channels are interleaved, so stepping by the channel count stays on the first
    // one. Dividing by 32768 brings 16-bit values into the range from -1 to just under 1.
    for (size_t i = 0; i < clip->samples().size(); i += channels) samples.push_back(clip->samples()[i] / 32768.f);
    return samples;
}

// The strength of one frequency.
float Strength(const Samples& samples, double hz) {
    // Correlates the samples with a sine and with the same wave a quarter turn ahead; dsp::Sine
    // counts in turns, not radians. Taking the hypotenuse of both sums makes the result
    // independent of phase.
    double sine = 0, cosine = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sine += samples[i] * dsp::Sine(i * hz / dsp::SampleRate);
        cosine += samples[i] * dsp::Sine(i * hz / dsp::SampleRate + 0.25);
    }
    return static_cast<float>(2 * std::hypot(sine, cosine) / samples.size());
}

// The level of each half octave, as a vector of length 1.
Samples Spectrum(const Samples& samples) {
    Samples bands;
    // Each step multiplies by about the square root of 2, so 60, 85 and 120 Hz come first and
    // there are 15 bands below 10000.
    for (float hz = 60; hz < 10000; hz *= 1.414f) {
        // A new filter for each band, so that no state carries over from the band before.
        dsp::Filter filter{dsp::FilterMode::BandPass, hz, 5};
        float energy = 0;
        for (float sample : samples) energy += std::pow(filter.Process(sample + 1e-9f), 2.f);
        bands.push_back(energy);
    }
    const float total = std::accumulate(bands.begin(), bands.end(), 0.f);
    // Once divided by the total, the squares add up to 1. The inner product of two spectra then
    // compares their shape alone, whatever the loudness, and is 1 for equal shapes.
    for (float& band : bands) band = std::sqrt(band / total);
    return bands;
}

class ShippedSounds : public testing::TestWithParam<const char*> {
protected:
    ShippedSounds() { RegisterSounds(); }
};

TEST_P(ShippedSounds, AreLevelCleanSeamlessAndDifferent) {
    const auto paths = Resources<AudioClip>::PathsIn(GetParam());
    // Without this an empty folder would pass, as the loop below would check nothing.
    ASSERT_GE(paths.size(), 2u);
    std::map<std::string, Samples> spectra;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Samples samples = Load(path);
        EXPECT_THAT(dsp::Loudness(samples, 1), testing::AllOf(testing::Gt(-28), testing::Lt(-9)));
        // The lowest sample is negated so that a deep negative swing counts as a peak too.
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9f);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.005);
        // From its end round to its start a clip is as smooth as just before and after: a loop has no step there,
        // and a one-shot begins and ends in silence.
        EXPECT_LE(dsp::SeamStep(samples), 1.3f);

        const Samples spectrum = Spectrum(samples);
        // Only clips already measured are in the map, so each pair is compared once and no clip
        // meets itself.
        for (const auto& [otherPath, other] : spectra) {
            EXPECT_LT(std::inner_product(other.begin(), other.end(), spectrum.begin(), 0.f), 0.9995f) << otherPath;
        }
        spectra[path] = spectrum;
    }
}

INSTANTIATE_TEST_SUITE_P(Folder, ShippedSounds, testing::Values("Sounds", "Music", "Engines"));

TEST(EngineVoices, FireAtTheRevsOfTheirBand) {
    for (const auto& [name, json] : Json::Load("sounds/engines.json").Members()) {
        const EngineVoice voice = ReadEngineVoice(json);
        for (const EngineBand& band : EngineBands) {
            const Samples loop = RenderEngineLoop(voice, band);
            // A four-stroke cycle takes two turns, hence 120 and not 60. With a top of 6000 rpm,
            // revs of 0.5 and 4 firings, this is 6000 * 0.5 / 120 * 4 = 100 Hz.
            const double firingHz = voice.topRpm * band.revs / 120 * voice.firing.size();
            EXPECT_GT(Strength(loop, firingHz), 5 * Strength(loop, firingHz * 1.03)) << name << " " << band.name;
        }
    }
}

TEST(Scores, ShareEachBarAmongItsWords) {
    // Four words in the first bar get 0.25 each: "-" lengthens A4 to 0.5, "." is a rest and "o"
    // repeats the note at 0.45. The phrase's two notes fill the second bar and the next "-" holds
    // both for half a bar more, which makes 1.5.
    const Score score = ParseScore("A4 - . o | riff | - Bb3", {{"riff", "C#5+A5"}});
    const auto note = [](double start, double length, float hz, float strength) {
        return testing::FieldsAre(start, length, testing::FloatNear(hz, 0.1f), strength);
    };
    EXPECT_EQ(score.bars, 3);
    EXPECT_THAT(score.notes,
                testing::ElementsAre(note(0, 0.5, 440, 1), note(0.75, 0.25, 440, 0.45f), note(1, 1.5, 554.4f, 1),
                                     note(1, 1.5, 880, 1), note(2.5, 0.5, 233.1f, 1)));
}

TEST(SoundRecipes, AFaultIsReportedWithFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("layers": [{"wave": "saw"}])", "beep.json: layers[0].hz: is missing"},
        {R"("layers": [{"hz": [440, 0]}])", "beep.json: layers[0].hz[1]: expected 1 to 20000"},
        {R"("tracks": [{"instrument": "harp", "notes": "A4"}])", "beep.json: tracks[0].instrument: no such instrument"},
        {R"("tracks": [{"instrument": "bell", "notes": "A4 H4"}])",
         "beep.json: tracks[0].notes: 'H4' is neither a note nor a phrase"},
        {R"("tracks": [{"instrument": "bell", "notes": ""}])", "beep.json: tracks[0].notes: is empty"},
    };
    for (const auto& [body, message] : cases) {
        // Length and level are valid in every case, so the body brings in the only fault.
        const Json recipe = Json::Parse(R"({"length": 1, "level": -20, )" + body + "}", "beep.json");
        EXPECT_THAT([&] { ReadSoundRecipe(recipe, {{"bell", {}}}); }, testing::ThrowsMessage<AssetError>(message));
    }
}

}  // namespace
}  // namespace nm
