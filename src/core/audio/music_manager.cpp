/*
 * Plays one tune at a time through a single source, fading the old one out before the new one
 * fades in. What is heard is the stored volume times a share: fades move the share, while the
 * volume is the player's setting and is kept in the preferences. The static methods reach the
 * source through the instance and do nothing to it when there is none. A new fade replaces the one
 * before, so two never fight over the volume.
 */
#include "core/audio/music_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/resources.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

// The stored volume is found under this key, so a new name would lose it.
constexpr char VolumeKey[] = "MusicManager";
constexpr char HomeAudio[] = "Music/home";
constexpr char SelectModeAudio[] = "Music/select_mode";
constexpr const char* Tunes[] = {HomeAudio, SelectModeAudio};
constexpr float TuneFadeIn = 1.5f;
constexpr float TuneFadeOut = 0.55f;

}  // namespace

MusicManager::MusicManager() : audioSource(gameObject().GetOrAddComponent<AudioSource>()) {
    audioSource.priority = 0;
}

void MusicManager::Awake() {
    StaticInstance::Awake();
    gameObject().KeepAcrossScenes();
}

void MusicManager::Start() {
    currentScale = 1;
    // Restored before any music starts, since each fade works out its goal from the volume. The
    // clamp guards against a stored value out of range.
    StoreVolume(std::clamp(Preferences::GetFloat(VolumeKey, MaxVolume), 0.f, MaxVolume));
    PlayMusic(true);
}

AudioSource* MusicManager::source() {
    return Instance() ? &Instance()->audioSource : nullptr;
}

// An unchanged volume is neither saved nor announced again. The new value is in place before the
// signal, so listeners can already read it.
void MusicManager::StoreVolume(float volume) {
    if (volume == volume_) return;
    volume_ = volume;
    Preferences::SetFloat(VolumeKey, volume);
    OnVolumeChanged.Emit(volume);
}

void MusicManager::SetVolume(float volume) {
    StoreVolume(volume);
    if (!source()) return;
    source()->SetVolume(currentScale * volume_);
    if (volume == 0) {
        source()->Pause();
    } else if (!IsPlaying()) {
        source()->Play();
    }
}

std::string MusicManager::volumeText() {
    return fmt::format("{}%", RoundToInt(volume_ * 100 / MaxVolume));
}

void MusicManager::ScaleVolume(float value, float duration) {
    // Remembered so that a later SetVolume, or a repeated request for the same tune, keeps to this
    // scale.
    currentScale = value;
    if (source()) FadeTo(value, duration).SetClock(TweenClock::Scaled);
}

bool MusicManager::IsPlaying() {
    return source() && source()->isPlaying();
}

void MusicManager::PlayMusic(bool isHome) {
    Play(isHome ? HomeAudio : SelectModeAudio, TuneFadeIn);
}

void MusicManager::LetIdleTunesGo() {
    for (const char* tune : Tunes) {
        const AudioClipPtr clip = Resources<AudioClip>::Load(tune);
        // The tune in the source is spared even while it is paused. Without a source, all of them
        // go.
        if (clip && (!source() || source()->clip() != clip)) AudioSystem::LetGo(clip);
    }
}

void MusicManager::PrepareTunes() {
    for (const char* tune : Tunes) {
        if (AudioClipPtr clip = Resources<AudioClip>::Load(tune)) AudioSystem::Prepare(std::move(clip));
    }
}

void MusicManager::Play(const std::string& fileName, float fadeTime, bool loop) {
    if (AudioClipPtr clip = Resources<AudioClip>::Load(fileName)) Init(std::move(clip), fadeTime, loop);
}

// An empty source starts the clip at once. A different tune is faded out first, and the same one
// just plays on or fades back in.
void MusicManager::Init(AudioClipPtr clip, float fadeTime, bool loop) {
    if (!source() || !clip) return;
    if (!source()->clip()) {
        source()->SetClip(std::move(clip));
        Play(0.f, fadeTime, loop);
    } else if (source()->clip()->name() != clip->name()) {
        Stop(TuneFadeOut, false, [clip, fadeTime, loop] {
            // Emptying the source sends the next Init down its first branch. With the old clip
            // still there it would only stop the tune again.
            source()->SetClip(nullptr);
            Init(clip, fadeTime, loop);
        });
    } else if (IsPlaying()) {
        // A fade may be half way: merely killing it would leave the tune quiet for good.
        FadeTo(currentScale, fadeTime);
    } else {
        FadeIn(fadeTime);
    }
}

void MusicManager::Play(float time, float fadeTime, bool loop) {
    if (!source()) return;
    // FadeIn does nothing while the source is playing, so it has to be stopped first.
    source()->Stop();
    source()->SetTime(time);
    source()->loop = loop;
    FadeIn(fadeTime);
}

void MusicManager::FadeIn(float fadeTime, Action onDone) {
    // A source that is already playing is left alone, and `onDone` is not called.
    if (!source() || IsPlaying()) return;
    // Silent before it plays, or the tune would open with a burst at the old volume.
    source()->SetVolume(0);
    source()->SetPitch(1);
    source()->Play();
    FadeTo(1, fadeTime).SetEase(Ease::InCubic).OnComplete(std::move(onDone));
}

// The source goes on playing in silence afterwards. Stop is the one that halts it.
void MusicManager::FadeOut(float fadeTime, Action onDone) {
    if (source()) FadeTo(0, fadeTime).SetEase(Ease::OutCubic).OnComplete(std::move(onDone));
}

void MusicManager::Stop(float fadeTime, bool pitch, Action onDone) {
    if (!source()) return;
    AudioSource& music = *source();
    music.UnPause();
    const Tween fade = FadeTo(0, fadeTime).SetEase(Ease::OutCubic);
    if (pitch) fade.OnUpdate([&music] { music.SetPitch(music.volume()); });
    // `onDone` runs once the source has stopped and its pitch is normal again, so it may start
    // another tune straight away.
    fade.OnComplete([&music, onDone] {
        music.Stop();
        music.SetPitch(1);
        Call(onDone);
    });
}

void MusicManager::Pause() {
    if (source()) source()->Pause();
}

void MusicManager::UnPause() {
    if (source()) source()->UnPause();
}

void MusicManager::SetPitch(float pitch, float fadeTime) {
    if (!source()) return;
    // Volume fades are tied to the same source, so they end here as well.
    Tweens::Kill(*source());
    Tweens::Property(*Instance(), *source(), &AudioSource::pitch, &AudioSource::SetPitch, pitch, fadeTime)
        .SetEase(Ease::InOutCirc);
}

// The source must exist, so callers check it first. Starting from the present volume lets a fade
// take over from another without a jump. With a volume of 0.4 and a share of 0.5 the goal is 0.2,
// and a fade from silence is at 0.1 when `t` is 0.5.
Tween MusicManager::FadeTo(float share, float fadeTime) {
    AudioSource& music = *source();
    Tweens::Kill(music);
    // The goal is read anew each frame, so that a slider moved during the fade still counts.
    const auto apply = [&music, from = music.volume(), share](float t) {
        music.SetVolume(Lerp(from, volume_ * share, t));
    };
    // Setting the target is what lets the Kill above find this fade next time.
    return Tweens::Progress(*Instance(), fadeTime, apply).SetTarget(music);
}

}  // namespace nm
