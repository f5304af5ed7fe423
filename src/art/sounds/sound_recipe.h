#pragma once

#include "art/sounds/score.h"
#include "art/sounds/sound_layer.h"

#include <vector>

namespace nm {

// An instrument and what it plays. In a loop, a short score repeats until the sound ends.
struct SoundTrack {
    Instrument instrument;
    Score score;
    float gain = 1;
    float pan = 0;   // -1 left, 1 right
    float room = 0;  // share sent to the reverberation
    float echo = 0;  // seconds between repeats; 0 for none
};

// An effect or a tune: free layers, tracks of notes, or both.
struct SoundRecipe {
    float length = 0;  // seconds
    float bar = 1;     // seconds
    float level = 0;   // dB, see dsp::Loudness
    float room = 0;    // of the free layers
    int channels = 1;
    bool loop = false;
    Instrument layers;  // in a loop, one with no length is a drone
    std::vector<SoundTrack> tracks;
};

// Interleaved samples. What rings on past the end of a loop comes back in at its start.
std::vector<float> RenderSound(const SoundRecipe& recipe);

}  // namespace nm
