#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"

namespace nm {

class AudioSource;

// Plays one tune at a time, across scenes, and owns the music volume. With no instance the operations do nothing.
class MusicManager : public StaticInstance<MusicManager> {
public:
    static constexpr float MaxVolume = 0.75f;

    static inline Signal<float> OnVolumeChanged;

    MusicManager();

    static float volume() { return volume_; }
    // The slider's handler: stores the volume and applies it. Zero pauses the tune.
    static void SetVolume(float volume);
    // The share of MaxVolume: "100%" at the slider's top.
    static std::string volumeText();
    // Turns the music down for a race, and up again, leaving the stored volume alone. Runs on game time.
    static void ScaleVolume(float value, float duration = 1.5f);

    static bool IsPlaying();

    // The home tune, or that of the mode selection.
    static void PlayMusic(bool isHome);
    // A race, which plays no other tune than the one on the source, lets the others go; the garage has them made
    // again on the sound thread, before it comes to play them.
    static void LetIdleTunesGo();
    static void PrepareTunes();
    static void Play(const std::string& fileName, float fadeTime = 0.25f, bool loop = true);
    // Fades another tune out first. The current one goes on.
    static void Init(AudioClipPtr clip, float fadeTime = 1.5f, bool loop = true);
    // The current tune, from that time.
    static void Play(float time = 0, float fadeTime = 0.5f, bool loop = true);

    static void FadeIn(float fadeTime = 0.5f, Action onDone = nullptr);
    // The tune plays on in silence.
    static void FadeOut(float fadeTime = 0.25f, Action onDone = nullptr);
    // With `pitch`, it winds down like a record.
    static void Stop(float fadeTime = 0.25f, bool pitch = false, Action onDone = nullptr);
    static void Pause();
    static void UnPause();
    static void SetPitch(float pitch, float fadeTime = 0.5f);

private:
    void Awake() override;
    void Start() override;

    static AudioSource* source();
    static void StoreVolume(float volume);
    // Replaces the source's tweens with a fade to that share of the stored volume.
    static Tween FadeTo(float share, float fadeTime);

    static inline float volume_ = MaxVolume;
    static inline float currentScale = 1;
    AudioSource& audioSource;
};

}  // namespace nm
