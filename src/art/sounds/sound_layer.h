#pragma once

#include "art/sounds/dsp.h"

#include <vector>

namespace nm {

// Frequencies spread evenly over a layer's duration, glided through in equal musical steps.
struct Sweep {
    std::vector<float> hertz;

    float At(float progress) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

// One oscillator with its envelope and filters. An instrument or an effect is a few of them.
struct SoundLayer {
    struct Wobble {
        float hz = 0;
        float depth = 0;
    };
    // Phase modulation by a second sine: what makes a bell or a sheet of metal out of a pure tone.
    struct Modulator {
        float ratio = 1;
        float depth = 0;  // radians
        float decay = 0;  // seconds; 0 holds
    };
    struct SweptFilter {
        dsp::FilterMode mode;
        Sweep cutoff;
    };

    Wave wave = Wave::Sine;
    Sweep pitch;       // empty follows the note; for a crackle, grains a second
    float ratio = 1;   // of the pitch
    float detune = 0;  // cents: adds a sharp and a flat copy
    float gain = 1;
    float drive = 0;

    // Seconds. The level falls from 1 towards `sustain` with the time constant `decay`, or holds when that is 0.
    float delay = 0;
    float length = 0;  // 0 follows the note
    float attack = 0.003f;
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;

    Modulator modulator;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<SweptFilter> filters;
    float q = 0.7f;
};

using Instrument = std::vector<SoundLayer>;

// One note on all the layers, release included.
std::vector<float> RenderNote(const Instrument& instrument, float hz, float seconds);

// A layer with no envelope whose end runs into its start, provided its tones fit a whole number of times.
std::vector<float> RenderDrone(const SoundLayer& layer, float seconds);

}  // namespace nm
