/*
 * Moves volume and pitch a limited step towards the setting that the condition picks, and plays or
 * stops the source to suit.
 */
#include "world/vehicles/sound/conditional_sound.h"

#include "core/audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"

namespace nm {

ConditionalSound::ConditionalSound(AudioSource* source, float maxVolume, float onRate, float offRate)
    : snd(source), maxVolume(maxVolume), onRate(onRate), offRate(offRate) {}

void ConditionalSound::Update() {
    if (!snd) return;
    const bool on = condition();
    volume = MoveTowards(volume, on ? maxVolume : 0, (on ? onRate : offRate) * Time::delta());
    pitch = std::clamp(pitch, std::min(onPitch, offPitch), std::max(onPitch, offPitch));
    pitch = MoveTowards(pitch, on ? onPitch : offPitch, (on ? onPitchRate : offPitchRate) * Time::delta());
    // With the default power of 2, a volume halfway up at 0.5 is heard as 0.25, before the global
    // volume.
    snd->SetVolume(std::pow(volume, volumePower) * SoundManager::volume());
    snd->SetPitch(pitch);

    if (volume == 0) {
        snd->Stop();
    } else if (!snd->isPlaying()) {
        snd->Play();
    }
}

}  // namespace nm
