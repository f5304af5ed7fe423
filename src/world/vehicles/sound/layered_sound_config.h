#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/curve.h"

namespace nm {

// The loops that an engine is heard as. The three `Off` ones are the bands off the throttle.
enum class EngineLayer { Idle, LowOn, MedOn, HighOn, LowOff, MedOff, HighOff, MaxRpm, Reversing };
constexpr int EngineLayerCount = 9;

// One set of recordings, by layer. A layer without one is never heard.
using CarSoundDataAssets = std::array<AudioClipPtr, EngineLayerCount>;

// An engine's recordings, and how loud and high each is over the rev ratio (reversing: over the speed ratio).
struct LayeredSoundConfig {
    struct Band {
        Curve volume;
        Curve pitch;
    };

    CarSoundDataAssets exterior;
    CarSoundDataAssets interior;
    std::array<Band, EngineLayerCount> bands;

    // The engine of a family of cars, from assets/vehicles/engine_sound.json. Throws AssetError.
    static LayeredSoundConfig Load(const std::string& family);
};

}  // namespace nm
