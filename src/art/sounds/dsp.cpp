/*
 * Implements the shared steps of sound synthesis: a table-driven sine, a soft clipper, the tuning
 * of a filter, a reverb, and the measuring and setting of levels. The reverb feeds the sound
 * through parallel combs and then through all-pass filters in series. Normalise relies on Loudness
 * for its gain, so both must be given the same channel count.
 */
#include "art/sounds/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nm::dsp {
namespace {

constexpr int SineTableSize = 2048;
constexpr float PeakCeiling = 0.89f;  // -1 dB

const auto SineTable = [] {
    // The extra entry repeats the start of the wave, so that Sine can read index + 1 even from the
    // last step.
    std::array<float, SineTableSize + 1> table{};
    for (int i = 0; i <= SineTableSize; ++i)
        table[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / SineTableSize));
    return table;
}();

// One wall of the room: an echo that loses its treble on every return.
void AddComb(std::span<const float> input, std::span<float> output, int delay) {
    constexpr float Feedback = 0.8f;
    constexpr float Brightness = 0.6f;
    constexpr float DenormalGuard = 1e-18f;
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0, tap = 0; i < input.size(); ++i) {
        output[i] += line[tap];
        dulled = dulled * (1 - Brightness) + line[tap] * Brightness;
        // Written only after the old value was read, which makes the echo exactly `delay` frames
        // late. The tiny constant keeps a fading tail out of denormal numbers, which are slow to
        // compute.
        line[tap] = input[i] + dulled * Feedback + DenormalGuard;
        if (++tap == line.size()) tap = 0;
    }
}

// An all-pass filter, which smears single echoes into a wash.
void Diffuse(std::span<float> samples, int delay) {
    constexpr float Feedback = 0.6f;
    std::vector<float> line(delay);
    size_t tap = 0;
    for (float& sample : samples) {
        const float delayed = line[tap];
        line[tap] = sample + delayed * Feedback;
        sample = delayed - line[tap] * Feedback;
        if (++tap == line.size()) tap = 0;
    }
}

}  // namespace

int FrameCount(float seconds) {
    return static_cast<int>(std::lround(static_cast<double>(seconds) * SampleRate));
}

float Sine(double turns) {
    // Shifted so that truncation rounds down for the negative phases that modulation makes.
    constexpr double WholeTurns = 64;
    const double position = (turns + WholeTurns) * SineTableSize;
    const auto whole = static_cast<std::int64_t>(position);
    // The mask wraps only because the table size is a power of two. A phase of -0.25 becomes 63.75
    // turns, then index 1536, where the sine is -1. Phases below -64 turns would break the
    // rounding.
    const auto index = static_cast<size_t>(whole & (SineTableSize - 1));
    const auto fraction = static_cast<float>(position - static_cast<double>(whole));
    return SineTable[index] + (SineTable[index + 1] - SineTable[index]) * fraction;
}

float Saturate(float sample) {
    return sample / std::sqrt(1 + sample * sample);
}

Filter::Filter(FilterMode mode, float hz, float q) : mode(mode), damping(1 / q) {
    SetCutoff(hz);
}

void Filter::SetCutoff(float hz) {
    constexpr float HighestStable = 0.45f;
    // The tangent shoots up towards half the sample rate, so the cutoff is held at 0.45 of it,
    // 19845 Hz.
    gain = std::tan(std::numbers::pi_v<float> * std::min(hz / SampleRate, HighestStable));
    scale = 1 / (1 + gain * (gain + damping));
}

void AddReverb(std::span<const float> send, std::span<float> mix, int spread) {
    constexpr float WetGain = 0.2f;
    // As long as the send, so the tail is cut where that ends. `mix` must be at least as long.
    std::vector<float> wet(send.size());
    // Delays in frames, with no common factor, so that the echoes never line up into a pitch.
    for (int delay : {1201, 1427, 1613, 1811, 2053}) AddComb(send, wet, delay + spread);
    for (int delay : {557, 331, 113}) Diffuse(wet, delay + spread);
    for (size_t i = 0; i < wet.size(); ++i) mix[i] += wet[i] * WetGain;
}

float Loudness(std::span<const float> samples, int channels) {
    const size_t window = SampleRate / 10 * channels;
    double energy = 0;
    // Keeps the logarithm finite for silence.
    double loudest = 1e-12;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

float SeamStep(std::span<const float> samples) {
    constexpr size_t Near = 100;
    float steepest = 0.001f;
    for (size_t i = 1; i < std::min(Near, samples.size()); ++i) {
        steepest = std::max(
            {steepest, std::abs(samples[i] - samples[i - 1]), std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    }
    return std::abs(samples.front() - samples.back()) / steepest;
}

void Normalise(std::span<float> samples, int channels, float decibels) {
    float peak = 1e-6f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    const float wanted = std::pow(10.0f, (decibels - Loudness(samples, channels)) / 20);
    // The smaller gain wins: raising by 6 dB asks for about 2, but a peak of 0.6 allows only 0.89
    // / 0.6 = 1.48.
    const float gain = std::min(wanted, PeakCeiling / peak);
    for (float& sample : samples) sample *= gain;
}

}  // namespace nm::dsp
