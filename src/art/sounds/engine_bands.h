#pragma once

#include <array>
#include <string_view>

namespace nm {

// The share of an engine's top revs at which each band is made. Played at pitch (rev ratio / its revs), all the bands
// of a voice sound the same note, and so cross-fade cleanly.
constexpr float IdleBandRevs = 0.15f;
constexpr float LowBandRevs = 0.35f;
constexpr float MedBandRevs = 0.6f;
constexpr float HighBandRevs = 0.85f;

// One loop of an engine voice: the clip "Engines/<voice>/<name>".
struct EngineBand {
    std::string_view name;
    float revs;
    float load;   // 0 coasting, 1 full throttle, more for straining
    float level;  // dB, see dsp::Loudness
    bool limiter = false;
};

constexpr std::array<EngineBand, 8> EngineBands{{
    {"idle", IdleBandRevs, 0.35f, -21},
    {"low_on", LowBandRevs, 1, -19},
    {"low_off", LowBandRevs, 0, -24},
    {"med_on", MedBandRevs, 1, -18},
    {"med_off", MedBandRevs, 0, -23},
    {"high_on", HighBandRevs, 1, -17.5f},
    {"high_off", HighBandRevs, 0, -22},
    {"max_rpm", HighBandRevs, 1.6f, -19, true},
}};

}  // namespace nm
