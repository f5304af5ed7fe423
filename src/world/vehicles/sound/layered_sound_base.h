#pragma once

#include "engine/scene/component.h"
#include "world/vehicles/sound/layered_sound_config.h"

namespace nm {

class AudioSource;

// An engine heard as loops that fade in and out with the revs. A loop has a source only while it is loud enough and
// the camera is near.
class LayeredSoundBase : public Component {
public:
    // Written by the bridge.
    float engineCurrentRPM = 0;
    float maxRPMLimit = 7000;
    float carCurrentSpeed = 0;  // m/s
    float carMaxSpeed = 1;      // m/s
    bool isShifting = false;
    bool gasPedalPressing = false;
    bool isReversing = false;

    LayeredSoundConfig soundsConfig;
    bool enableReverseGear = true;
    bool useRPMLimit = true;
    bool destroyAudioSources = true;  // once they fall silent
    float optimisationLevel = 0.01f;  // what counts as silent
    float pitchMultiplier = 1;
    float dopplerLevel = 1;
    float minDistance = 1;   // metres
    float maxDistance = 50;  // metres

    virtual void _OnStart(float volumeShare);
    virtual void _OnUpdate() = 0;
    void StopAllAudioSources();
    // Swaps between the recordings from outside and from inside.
    void OnExterior(bool isOnExterior);

    // Null while the layer is silent.
    AudioSource* source(EngineLayer layer) const { return sources[static_cast<int>(layer)]; }

protected:
    explicit LayeredSoundBase(LayeredSoundConfig config) : soundsConfig(std::move(config)) {}

    float revRatio() const { return engineCurrentRPM / maxRPMLimit; }
    bool isCameraNear() const;
    // Idle, the three bands on the throttle, the limiter and the reversing whine, at that rev ratio.
    void UpdateMainLayers(float clipsValue);
    void UpdateLayer(EngineLayer layer, float clipsValue, float gain = 1);
    void DestroyLayers();

private:
    void OnDisable() override { DestroyLayers(); }
    void UpdateReversing();
    // Makes, adjusts or drops the layer's source, and keeps it playing.
    void Sound(EngineLayer layer, float volume, float pitch);
    AudioSource* CreateSource(EngineLayer layer);
    void DestroyLayer(EngineLayer layer);
    const AudioClipPtr& ClipOf(int layer) const;
    float masterVolume() const;

    std::array<AudioSource*, EngineLayerCount> sources{};
    float scaleVolume = 1;
    bool exterior = true;
};

}  // namespace nm
