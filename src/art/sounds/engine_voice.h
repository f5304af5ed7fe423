#pragma once

#include "art/sounds/engine_bands.h"

#include <vector>

namespace nm {

// A four-stroke engine, heard as firing pulses through the resonances of its exhaust.
struct EngineVoice {
    struct Resonance {
        float hz;
        float q;
        float gain;
    };

    float topRpm = 0;
    std::vector<float> firing;  // each cylinder's strength, in firing order: unevenness is what burbles
    float pulseWidth = 0;       // share of the time between two firings; narrower is harsher
    float roughness = 0;        // how much one firing differs from the next
    float rasp = 0;             // noise in each pulse
    float drive = 0;
    float brightness = 0;  // Hz: the muffler's cutoff at top revs and full load
    float whineOrder = 0;  // cycles of a turbine's tone in one engine cycle
    float whine = 0;
    std::vector<Resonance> resonances;
};

// Seconds. A loop holds a whole number of engine cycles, so the length depends on the revs.
float EngineLoopLength(const EngineVoice& voice, const EngineBand& band);

std::vector<float> RenderEngineLoop(const EngineVoice& voice, const EngineBand& band);

}  // namespace nm
