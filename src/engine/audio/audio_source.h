#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace nm {

struct VoiceState;

enum class AudioRolloff { Logarithmic, Linear };

// Plays its clip, and any number of one-shots over it, on unscaled time. It keeps its own place in each sound, so the
// game behaves the same with or without a sound device. Disabling it stops everything; it never starts by itself.
class AudioSource : public Component {
public:
    bool loop = false;
    float spatialBlend = 0;   // 0 is heard the same everywhere, 1 comes from the object
    float minDistance = 1;    // at full volume within this
    float maxDistance = 500;  // falls no further beyond this; a linear roll-off is silent here
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float dopplerLevel = 1;
    int priority = 128;  // when the mixer is full, the lower number gets the next free channel

    const AudioClipPtr& clip() const { return clip_; }
    // A change of clip stops the one that is playing.
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // Seconds into the clip. Set while stopped, it is where the next Play begins.
    float time() const { return static_cast<float>(main.time); }
    void SetTime(float seconds);

    // Resumes a paused clip, and restarts a playing one.
    void Play();
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Stop();
    void Pause() { paused = isPlaying() || paused; }
    void UnPause() { paused = false; }
    // One-shots count; a paused source does not.
    bool isPlaying() const { return !paused && (main.clip || !oneShots.empty()); }

private:
    friend class AudioSystem;

    struct Voice {
        AudioClipPtr clip;  // null when not playing
        uint64_t id = 0;    // new whenever the mixer must start it afresh
        double time = 0;
        float volumeScale = 1;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    // Adds what it sounds like from the listener's place.
    void Describe(const Transform* listener, float seconds, std::vector<VoiceState>& voices);
    float Attenuation(float distance) const;
    void TrackDistance(float distance, float seconds);

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool paused = false;
    Voice main;
    std::vector<Voice> oneShots;
    std::optional<float> lastDistance;
    float recedingSpeed = 0;
};

}  // namespace nm
