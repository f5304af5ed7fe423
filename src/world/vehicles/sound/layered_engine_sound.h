#pragma once

#include <optional>

#include "engine/audio/reverb.h"
#include "world/vehicles/sound/layered_sound_base.h"

namespace nm {

class AudioReverbZone;

// The engine sound that also follows the throttle: off it, the bands burble. The player's car has it.
class LayeredEngineSound : public LayeredSoundBase {
public:
    enum class GasPedalValue { Simulated, NotSimulated };
    // Whether the engine shudders for a moment as the gas is pressed.
    enum class EngineShake { Off, Random, AlwaysOn };
    enum class ShakeLength { Fix, Random };

    explicit LayeredEngineSound(LayeredSoundConfig config) : LayeredSoundBase(std::move(config)) {}

    float gasPedalValue = 1;
    GasPedalValue gasPedalValueSetting = GasPedalValue::Simulated;
    float gasPedalSimSpeed = 5.5f;  // per second

    EngineShake engineShakeSetting = EngineShake::Off;
    ShakeLength shakeLengthSetting = ShakeLength::Fix;
    float shakeLength = 50;  // radians a second
    float shakeVolumeChange = 0.35f;
    float randomChance = 0.5f;

    ReverbPreset reverbZoneSetting = ReverbPreset::Off;

    void _OnUpdate() override;

private:
    // Moves the pedal, and returns the rev ratio to play.
    float SimulatePedal();
    bool IsShaking();
    float Shake();
    void UpdateReverbZone();

    std::optional<bool> pressShakes;  // decided once for each press
    float length = 0;                 // how much of its shudder this press has had, 0..1
    Ref<AudioReverbZone> reverbZone;
};

}  // namespace nm
