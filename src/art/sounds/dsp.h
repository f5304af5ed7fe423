#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The building blocks that every synthesised sound shares.
namespace nm::dsp {

constexpr int SampleRate = 44100;

int FrameCount(float seconds);

// The sine of a phase given in turns. From a table: a tune asks for millions.
float Sine(double turns);

// Rounds off peaks like an overdriven amplifier, and stays within -1..1.
float Saturate(float sample);

// White noise in -1..1. It has its own generator, so that making a sound never disturbs the game's chance.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u | 1u) {}

    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.0f;
    }

private:
    std::uint32_t state;
};

enum class FilterMode { LowPass, BandPass, HighPass };

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    Filter(FilterMode mode, float hz, float q);

    void SetCutoff(float hz);

    float Process(float input) {
        const float high = (input - (damping + gain) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        if (mode == FilterMode::BandPass) return band * damping;
        return mode == FilterMode::LowPass ? low : high;
    }

private:
    FilterMode mode;
    float damping;
    float gain = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

// Adds the reverberation of `send` to `mix`. Another `spread` gives the other ear of the same room.
void AddReverb(std::span<const float> send, std::span<float> mix, int spread);

// The RMS level of the loudest tenth of a second, in dB below full scale.
float Loudness(std::span<const float> samples, int channels);

// The step from the last sample round to the first, over the steepest step between neighbours near either end, for
// one channel. Above about 1 a loop clicks at its seam, and a one-shot starts or stops abruptly.
float SeamStep(std::span<const float> samples);

// Scales to that loudness, or as near as the peaks allow without clipping.
void Normalise(std::span<float> samples, int channels, float decibels);

}  // namespace nm::dsp
