/*
 * Picks a rev ratio for each update, plays the main bands by it, and then the off-throttle bands,
 * which get louder as the pedal value falls. A simulated pedal glides after the gas, or shudders
 * for a moment after a press. With the camera out of range nothing is updated.
 */
#include "world/vehicles/sound/layered_engine_sound.h"

#include "engine/audio/audio_reverb_zone.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace nm {
namespace {

// The revs swing by this share of what the pedal does.
constexpr float RevShake = 0.1f;
constexpr float MinShakeProgress = 0.01f;  // of a whole shudder, in a frame
constexpr float MaxShakeProgress = 0.12f;  // of a whole shudder
constexpr int MinRandomShakeLength = 10;   // radians a second, as shakeLength
constexpr int MaxRandomShakeLength = 100;  // exclusive

}  // namespace

void LayeredEngineSound::_OnUpdate() {
    if (!isCameraNear()) {
        if (destroyAudioSources) DestroyLayers();
        return;
    }
    const float clipsValue = gasPedalValueSetting == GasPedalValue::Simulated ? SimulatePedal() : revRatio();
    UpdateMainLayers(clipsValue);
    for (EngineLayer layer : {EngineLayer::LowOff, EngineLayer::MedOff, EngineLayer::HighOff}) {
        UpdateLayer(layer, clipsValue, 1 - gasPedalValue);
    }
    UpdateReverbZone();
}

float LayeredEngineSound::SimulatePedal() {
    if (IsShaking()) return Shake();
    gasPedalValue = Lerp(gasPedalValue, gasPedalPressing ? 1 : 0, Time::delta() * gasPedalSimSpeed);
    return revRatio();
}

bool LayeredEngineSound::IsShaking() {
    if (!gasPedalPressing || engineShakeSetting == EngineShake::Off) {
        pressShakes.reset();
        length = 0;
        return false;
    }
    // The draw is kept until the gas is released. It runs from 0.1 to 1, so a chance of 0.5 makes
    // about four presses in nine shudder.
    if (!pressShakes) {
        pressShakes = engineShakeSetting == EngineShake::AlwaysOn || Random::looks().Range(0.1f, 1.f) < randomChance;
    }
    return *pressShakes && length < 1;
}

float LayeredEngineSound::Shake() {
    Random& random = Random::looks();
    const float swing = shakeVolumeChange / 2;
    const float rate = shakeLengthSetting == ShakeLength::Random
                           ? random.Range(MinRandomShakeLength, MaxRandomShakeLength)
                           : shakeLength;
    const double phase = Time::now() * rate;
    // A volume change of 0.35 gives a swing of 0.175, so the pedal moves between 0.65 and 1.
    gasPedalValue = 1 - swing + swing * static_cast<float>(std::sin(phase * revRatio()));
    // Progress counts frames, not seconds: a shudder takes from 9 to about 100 of them.
    length += random.Range(MinShakeProgress, MaxShakeProgress);
    return revRatio() + swing * RevShake * static_cast<float>(std::sin(phase));
}

void LayeredEngineSound::UpdateReverbZone() {
    if (reverbZoneSetting == ReverbPreset::Off) {
        if (reverbZone) std::exchange(reverbZone, nullptr)->Destroy();
        return;
    }
    if (!reverbZone) reverbZone = gameObject().AddComponent<AudioReverbZone>();
    reverbZone->preset = reverbZoneSetting;
}

}  // namespace nm
