/*
 * Plays an engine as looping sources, one for each layer, with volume and pitch read from that
 * layer's curves. UpdateMainLayers sends the layers through UpdateLayer to Sound, which creates,
 * adjusts or removes the source behind each. Sources are made on demand, so an empty slot is
 * normal and has to be checked for.
 */
#include "world/vehicles/sound/layered_sound_base.h"

#include "core/audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace nm {
namespace {

// A limiter this loud drowns the high band.
constexpr float LoudLimiter = 0.95f;
constexpr float DrownedGain = 1 / 3.3f;
constexpr int Priorities[EngineLayerCount] = {175, 180, 185, 190, 180, 185, 190, 128, 128};

}  // namespace

void LayeredSoundBase::_OnStart(float volumeShare) {
    scaleVolume = volumeShare;
}

float LayeredSoundBase::masterVolume() const {
    return SoundManager::volume() * scaleVolume;
}

// Without a main camera the answer is no, as if it were too far away.
bool LayeredSoundBase::isCameraNear() const {
    const Camera* camera = Camera::main();
    return camera && glm::distance(camera->transform().position(), transform().position()) <= maxDistance;
}

void LayeredSoundBase::UpdateMainLayers(float clipsValue) {
    const AudioSource* limiter = source(EngineLayer::MaxRpm);
    for (EngineLayer layer : {EngineLayer::Idle, EngineLayer::LowOn, EngineLayer::MedOn})
        UpdateLayer(layer, clipsValue);
    // The limiter is updated after this, so the high band answers to the volume it had from the
    // update before. At 0.95 or more the band drops to about 0.3 of its volume.
    UpdateLayer(EngineLayer::HighOn, clipsValue, limiter && limiter->volume() >= LoudLimiter ? DrownedGain : 1);
    useRPMLimit ? UpdateLayer(EngineLayer::MaxRpm, clipsValue) : DestroyLayer(EngineLayer::MaxRpm);
    UpdateReversing();
}

void LayeredSoundBase::UpdateLayer(EngineLayer layer, float clipsValue, float gain) {
    const LayeredSoundConfig::Band& band = soundsConfig.bands[static_cast<int>(layer)];
    Sound(layer, band.volume.Evaluate(clipsValue) * gain * masterVolume(),
          band.pitch.Evaluate(clipsValue) * pitchMultiplier);
}

void LayeredSoundBase::UpdateReversing() {
    isReversing = isReversing && enableReverseGear;
    if (!isReversing) return DestroyLayer(EngineLayer::Reversing);
    const LayeredSoundConfig::Band& band = soundsConfig.bands[static_cast<int>(EngineLayer::Reversing)];
    // This layer follows speed, not revs: 5 in reverse with a maximum of 50 gives 0.1. The maximum
    // must not be zero.
    const float speedRatio = std::abs(carCurrentSpeed) / carMaxSpeed;
    Sound(EngineLayer::Reversing, band.volume.Evaluate(speedRatio) * masterVolume(), band.pitch.Evaluate(speedRatio));
}

void LayeredSoundBase::Sound(EngineLayer layer, float volume, float pitch) {
    const bool audible = volume > optimisationLevel;
    if (!audible && destroyAudioSources) return DestroyLayer(layer);
    // A reference to the slot itself, so that a new source is stored there. A quiet layer never
    // gets a new source, but keeps one it has if sources are not to be destroyed.
    AudioSource*& loop = sources[static_cast<int>(layer)];
    if (!loop && audible) loop = CreateSource(layer);
    if (!loop) return;
    loop->SetVolume(volume);
    loop->SetPitch(pitch);
    if (!loop->isPlaying()) loop->Play();
}

AudioSource* LayeredSoundBase::CreateSource(EngineLayer layer) {
    const int index = static_cast<int>(layer);
    // A layer without a clip stays empty, and Sound then leaves it alone.
    if (!ClipOf(index)) return nullptr;
    auto& loop = gameObject().AddComponent<AudioSource>();
    loop.SetClip(ClipOf(index));
    loop.loop = true;
    loop.spatialBlend = 1;
    loop.rolloff = AudioRolloff::Linear;
    loop.dopplerLevel = dopplerLevel;
    loop.minDistance = minDistance;
    loop.maxDistance = maxDistance;
    loop.priority = Priorities[index];
    return &loop;
}

const AudioClipPtr& LayeredSoundBase::ClipOf(int layer) const {
    return (exterior ? soundsConfig.exterior : soundsConfig.interior)[layer];
}

void LayeredSoundBase::DestroyLayer(EngineLayer layer) {
    // The slot is emptied as the source goes, so that no later update reaches a destroyed one.
    if (AudioSource* loop = std::exchange(sources[static_cast<int>(layer)], nullptr)) loop->Destroy();
}

void LayeredSoundBase::DestroyLayers() {
    for (int layer = 0; layer < EngineLayerCount; ++layer) DestroyLayer(static_cast<EngineLayer>(layer));
}

void LayeredSoundBase::StopAllAudioSources() {
    for (AudioSource* loop : sources) {
        if (loop) loop->Stop();
    }
}

void LayeredSoundBase::OnExterior(bool isOnExterior) {
    exterior = isOnExterior;
    for (int layer = 0; layer < EngineLayerCount; ++layer) {
        // Only live sources need the new clip; those made later find theirs through ClipOf.
        if (sources[layer]) sources[layer]->SetClip(ClipOf(layer));
    }
}

}  // namespace nm
