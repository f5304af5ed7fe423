/*
 * Synthesises single layers and adds them up into notes. A note's layer passes through RenderWave,
 * Shape and ApplyEnvelope before it is mixed in at its delay, while a drone takes only the first
 * two steps. Sweeps stretch over the whole rendered buffer, release included. No state outlasts a
 * call, so notes can be rendered in any order.
 */
#include "art/sounds/sound_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace nm {
namespace {

using dsp::SampleRate;

// Sweeps move once in this many frames, which is inaudible and much cheaper.
constexpr size_t ControlInterval = 32;

// The factor by which a level with that time constant falls each frame.
float DecayPerFrame(float seconds) {
    // After `seconds` the level is down to 1/e, about 0.37. A time of 0 gives the factor 1, which
    // holds the level and avoids dividing by 0.
    return seconds > 0 ? std::exp(-1 / (seconds * SampleRate)) : 1;
}

// A sawtooth with its step rounded over two frames, so that high notes do not alias.
float Saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // The two corrections make both sides of the step meet at 0: -1 + 1 where the turn begins, 1 -
    // 1 where it ends. One frame away from the step they have shrunk to nothing.
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

// Noise and crackle do not come here, as RenderWave handles them itself. Taking the floor also
// brings negative turns, which modulation and flat copies cause, into the range from 0 to 1.
float Oscillate(Wave wave, double turns, float step) {
    if (wave == Wave::Sine) return dsp::Sine(turns);
    const auto phase = static_cast<float>(turns - std::floor(turns));
    if (wave == Wave::Triangle) return 4 * std::abs(phase - 0.5f) - 1;
    if (wave == Wave::Saw) return Saw(phase, step);
    // Two saws half a turn apart differ by a constant, so this is a square with both edges
    // rounded: at phase 0.25 it gives -0.5 - 0.5 = -1, at 0.75 it gives 1.
    return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
}

float Progress(size_t frame, size_t frames) {
    return static_cast<float>(frame) / static_cast<float>(frames);
}

float WobbleAt(const SoundLayer::Wobble& wobble, size_t frame) {
    return wobble.depth > 0 ? wobble.depth * dsp::Sine(static_cast<double>(frame) * wobble.hz / SampleRate) : 0;
}

// Adds to `out` and does not overwrite it, so that detuned copies can share a buffer.
void AddTone(const SoundLayer& layer, float noteHz, float cents, float gain, std::span<float> out) {
    const double ratio = layer.ratio * std::exp2(cents / 1200.0);
    const float modulationDecay = DecayPerFrame(layer.modulator.decay);
    // The depth is in radians and the phase in turns, hence the division.
    double modulation = layer.modulator.depth / (2 * std::numbers::pi);
    double turns = cents * 0.137;  // detuned copies start out of step, or every note would open with a spike
    double step = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % ControlInterval == 0) {
            const float hz = layer.pitch.hertz.empty() ? noteHz : layer.pitch.At(Progress(i, out.size()));
            step = hz * ratio / SampleRate;
        }
        // The modulator runs on the carrier's own turns, so it follows every sweep and vibrato and
        // keeps its ratio.
        const double bend = layer.modulator.depth > 0 ? modulation * dsp::Sine(turns * layer.modulator.ratio) : 0;
        out[i] += gain * Oscillate(layer.wave, turns + bend, static_cast<float>(step));
        // The phase is summed up frame by frame, so a new `step` carries the wave on from where it
        // is. Working it out from `i` would make it jump, and click, whenever the pitch changes.
        turns += step * (1 + WobbleAt(layer.vibrato, i));
        modulation *= modulationDecay;
    }
}

// Sparse ticks of random strength: gravel, glass or sparks, depending on the filter after it.
void AddCrackle(const SoundLayer& layer, dsp::Noise& noise, std::span<float> out) {
    constexpr float GrainGain = 12;
    float chance = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % ControlInterval == 0) chance = layer.pitch.At(Progress(i, out.size())) / SampleRate;
        // With noise spread evenly from -1 to 1, a frame ticks with probability `chance`, which
        // makes `hertz` ticks a second. The strength needs a second draw, as the first is known to
        // be tiny.
        if (std::abs(noise.Next()) < chance) out[i] += noise.Next() * GrainGain;
    }
}

std::vector<float> RenderWave(const SoundLayer& layer, float noteHz, int frames) {
    std::vector<float> out(frames);
    dsp::Noise noise(frames + static_cast<int>(layer.gain * 1000));
    if (layer.wave == Wave::Noise) {
        std::ranges::generate(out, [&] { return noise.Next(); });
    } else if (layer.wave == Wave::Crackle) {
        AddCrackle(layer, noise, out);
    } else if (layer.detune > 0) {
        for (float cents : {-layer.detune, 0.0f, layer.detune})
            AddTone(layer, noteHz, cents, cents == 0 ? 0.7f : 0.4f, out);
    } else {
        AddTone(layer, noteHz, 0, 1, out);
    }
    return out;
}

void RunFilter(dsp::Filter& filter, const Sweep& cutoff, std::span<float> samples) {
    for (size_t i = 0; i < samples.size(); ++i) {
        // A fixed cutoff was already set when the filter was made, so only a real sweep needs
        // updating.
        if (i % ControlInterval == 0 && cutoff.hertz.size() > 1)
            filter.SetCutoff(cutoff.At(Progress(i, samples.size())));
        samples[i] = filter.Process(samples[i]);
    }
}

// Runs the filters in series, then the drive, then the gain. In that order the gain changes the
// loudness but not the distortion, and the drive does not flatten the tremolo.
void Shape(const SoundLayer& layer, bool circular, std::vector<float>& samples) {
    for (const auto& [mode, cutoff] : layer.filters) {
        dsp::Filter filter(mode, cutoff.At(0), layer.q);
        if (circular) {
            // A first lap leaves the filter ringing as it will be when the loop comes round.
            std::vector<float> firstLap = samples;
            RunFilter(filter, cutoff, firstLap);
        }
        RunFilter(filter, cutoff, samples);
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        const float driven = layer.drive > 0 ? dsp::Saturate(samples[i] * layer.drive) : samples[i];
        samples[i] = driven * layer.gain * (1 + WobbleAt(layer.tremolo, i));
    }
}

void ApplyEnvelope(const SoundLayer& layer, std::span<float> samples) {
    // At least one frame, so that an attack of 0 does not divide by 0. The release is treated
    // alike.
    const auto attackFrames = static_cast<float>(std::max(1, dsp::FrameCount(layer.attack)));
    const auto releaseFrames = static_cast<float>(std::max(1, dsp::FrameCount(layer.release)));
    const float decay = DecayPerFrame(layer.decay);
    double falling = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float rise = std::min(1.0f, static_cast<float>(i) / attackFrames);
        const float fade = std::min(1.0f, static_cast<float>(samples.size() - i) / releaseFrames);
        // The decay waits for the attack to finish. When the layer's decay is 0, `falling` stays 1
        // and the level is 1 whatever the sustain.
        if (rise >= 1) falling *= decay;
        const float level = layer.sustain + (1 - layer.sustain) * static_cast<float>(falling);
        samples[i] *= rise * rise * level * fade * fade;
    }
}

}  // namespace

// Needs at least one frequency. With 880, 440 and 110 at progress 0.75 the position is 1.5: half
// way from 440 to 110 in musical steps, which is 220. The limit on `index` keeps the next entry in
// range at progress 1.
float Sweep::At(float progress) const {
    if (hertz.size() == 1) return hertz.front();
    const float position = progress * static_cast<float>(hertz.size() - 1);
    const size_t index = std::min(static_cast<size_t>(position), hertz.size() - 2);
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], position - static_cast<float>(index));
}

// Layers may differ in length and delay, so the buffer grows to fit the longest and the result can
// outlast `seconds`.
std::vector<float> RenderNote(const Instrument& instrument, float hz, float seconds) {
    std::vector<float> note;
    for (const SoundLayer& layer : instrument) {
        const float held = layer.length > 0 ? layer.length : seconds;
        std::vector<float> samples = RenderWave(layer, hz, dsp::FrameCount(held + layer.release));
        Shape(layer, false, samples);
        ApplyEnvelope(layer, samples);

        const size_t start = dsp::FrameCount(layer.delay);
        note.resize(std::max(note.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) note[start + i] += samples[i];
    }
    return note;
}

// There is no note to follow, so the layer must have a pitch of its own unless it is noise. Its
// delay and envelope are ignored.
std::vector<float> RenderDrone(const SoundLayer& layer, float seconds) {
    std::vector<float> samples = RenderWave(layer, 0, dsp::FrameCount(seconds));
    Shape(layer, true, samples);
    return samples;
}

}  // namespace nm
