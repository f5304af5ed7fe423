/*
 * Mixes a recipe's layers and tracks into the finished sound. RenderSound puts everything on one
 * Desk, which gathers the dry channels and a send for the reverberation. Finish then adds the
 * reverberation, closes the end and interleaves the channels. It changes the desk's buffers, so it
 * must come once, after the last Add. The level is set at the very end, on the whole mix.
 */
#include "art/sounds/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace nm {
namespace {

// Room past the end of a loop for what still rings. Anything later than this is cut off.
constexpr float LoopTailSeconds = 3;
constexpr float LongestEndFade = 0.25f;  // seconds
constexpr int EchoCount = 3;
constexpr float EchoFeedback = 0.33f;
constexpr float EchoWidth = 0.7f;  // of the stereo width
constexpr int StereoSpread = 46;   // frames

// The mixing desk: one buffer a channel, and one for what goes to the reverberation.
class Desk {
public:
    explicit Desk(const SoundRecipe& recipe)
        : loop(recipe.loop),
          frames(dsp::FrameCount(recipe.length)),
          send(frames + (loop ? dsp::FrameCount(LoopTailSeconds) : 0)),
          channels(recipe.channels, send) {}

    void Add(std::span<const float> samples, double seconds, float gain, float pan, float room) {
        const auto start = static_cast<size_t>(seconds * dsp::SampleRate);
        if (channels.size() == 1) {
            AddTo(channels[0], samples, start, gain);
        } else {
            // The squares of the two factors add up to 2 for any pan, so a sound keeps its power
            // as it moves: 1 and 1 in the centre, 0 and about 1.41 at the far right.
            AddTo(channels[0], samples, start, gain * std::sqrt(1 - pan));
            AddTo(channels[1], samples, start, gain * std::sqrt(1 + pan));
        }
        if (room > 0) {
            AddTo(send, samples, start, gain * room);
            reverberates = true;
        }
    }

    std::vector<float> Finish() {
        std::vector<float> mix(frames * channels.size());
        for (size_t c = 0; c < channels.size(); ++c) {
            // This has to come before FoldTail, so that the reverberation's tail is folded into
            // the loop too.
            if (reverberates) dsp::AddReverb(send, channels[c], static_cast<int>(c) * StereoSpread);
            if (loop)
                FoldTail(channels[c]);
            else
                FadeEnd(channels[c]);
            for (size_t i = 0; i < frames; ++i) mix[i * channels.size() + c] = channels[c][i];
        }
        return mix;
    }

private:
    // The order of these members matters: `send` is sized from `loop` and `frames`, and `channels`
    // starts as copies of the silent `send`.
    bool loop;
    size_t frames;
    bool reverberates = false;
    std::vector<float> send;
    std::vector<std::vector<float>> channels;

    static void AddTo(std::vector<float>& bus, std::span<const float> samples, size_t start, float gain) {
        // Cuts off what would run past the bus. A start beyond its end leaves a count of 0.
        const size_t count = std::min(samples.size(), bus.size() - std::min(start, bus.size()));
        for (size_t i = 0; i < count; ++i) bus[start + i] += samples[i] * gain;
    }

    void FoldTail(std::vector<float>& bus) const {
        // The remainder lets a tail longer than the loop wrap more than once: a loop of one second
        // takes its three seconds of tail in three laps.
        for (size_t i = frames; i < bus.size(); ++i) bus[i % frames] += bus[i];
    }

    void FadeEnd(std::vector<float>& bus) const {
        // At most a quarter of the sound, so 0.4 seconds fade over the last 0.1. The very last
        // frame becomes 0.
        const size_t fade = std::min<size_t>(frames / 4, dsp::FrameCount(LongestEndFade));
        for (size_t i = 0; i < fade; ++i) bus[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
};

void AddLayers(const SoundRecipe& recipe, Desk& desk) {
    for (const SoundLayer& layer : recipe.layers) {
        // A looped layer with a length of its own is not a drone: it sounds once, at the start of
        // the loop.
        const bool drone = recipe.loop && layer.length == 0;
        desk.Add(drone ? RenderDrone(layer, recipe.length) : RenderNote({layer}, 0, recipe.length), 0, 1, 0,
                 recipe.room);
    }
}

// The echoes come at about 0.33, 0.11 and 0.04 of the gain, alternating left and right whatever
// the track's pan. They send nothing to the reverberation.
void AddNote(const SoundTrack& track, std::span<const float> samples, double seconds, float strength, Desk& desk) {
    float gain = track.gain * strength;
    desk.Add(samples, seconds, gain, track.pan, track.room);
    for (int repeat = 1; track.echo > 0 && repeat <= EchoCount; ++repeat) {
        gain *= EchoFeedback;
        desk.Add(samples, seconds + static_cast<double>(track.echo) * repeat, gain, repeat % 2 ? -EchoWidth : EchoWidth,
                 0);
    }
}

void AddTrack(const SoundRecipe& recipe, const SoundTrack& track, Desk& desk) {
    // A tune has thousands of notes but few different ones, so each is rendered once.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    // A loop of 16 seconds with bars of 2 has 8 bars, so a score of 3 bars starts at bars 0, 3 and
    // 6 and is broken off at 8. Outside a loop the score plays once.
    const int bars = recipe.loop ? static_cast<int>(std::lround(recipe.length / recipe.bar)) : track.score.bars;
    for (int firstBar = 0; firstBar < bars; firstBar += track.score.bars) {
        for (const Note& note : track.score.notes) {
            // Notes are stored in order of their start, so the first one too late ends the pass.
            if (firstBar + note.start >= bars) break;
            const auto seconds = static_cast<float>(note.length * recipe.bar);
            // Strength is not part of the key, because AddNote applies it as a gain.
            auto [entry, isNew] = rendered.try_emplace({note.hz, seconds});
            if (isNew) entry->second = RenderNote(track.instrument, note.hz, seconds);
            AddNote(track, entry->second, (firstBar + note.start) * recipe.bar, note.strength, desk);
        }
    }
}

}  // namespace

std::vector<float> RenderSound(const SoundRecipe& recipe) {
    Desk desk(recipe);
    AddLayers(recipe, desk);
    for (const SoundTrack& track : recipe.tracks) AddTrack(recipe, track, desk);
    std::vector<float> mix = desk.Finish();
    dsp::Normalise(mix, recipe.channels, recipe.level);
    return mix;
}

}  // namespace nm
