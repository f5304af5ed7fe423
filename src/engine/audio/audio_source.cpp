/*
 * Keeps the playing positions of a main clip and of one-shots, and turns them into voice states
 * for a mixer. In a frame that is mixed, the audio system asks for the description before it
 * advances the times, so a new one-shot is first described at 0. The voice id ties the two sides
 * together: a new one makes the mixer begin afresh.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/roster.h"

namespace nm {
namespace {

constexpr float HighestPitch = 8;
// Anything faster is a jump of the camera or of the object, which has no Doppler shift.
constexpr float FastestApproach = 200;
constexpr float DopplerLag = 0.06f;

// Counts from 1, because a mixer channel uses 0 to mean that it has no voice.
uint64_t NewVoiceId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    main = {};
}

void AudioSource::SetVolume(float volume) {
    // A NaN fails the comparison and becomes 0 as well.
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch > 0 ? std::min(pitch, HighestPitch) : 0;
}

void AudioSource::SetTime(float seconds) {
    main.time = clip_ ? std::clamp(seconds, 0.f, clip_->length()) : 0;
    // The mixer reads the time only when it starts a voice, so a jump needs a new id to be heard.
    main.id = NewVoiceId();
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // Only a playing clip goes back to 0; a paused one, or a time set while stopped, keeps its
    // place.
    const bool restarts = main.clip && !paused;
    main = {clip_, NewVoiceId(), restarts ? 0 : main.time};
    paused = false;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (clip && isActiveAndEnabled()) oneShots.push_back({std::move(clip), NewVoiceId(), 0, volumeScale});
}

void AudioSource::Stop() {
    main = {};
    oneShots.clear();
    paused = false;
    lastDistance.reset();
    recedingSpeed = 0;
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Add(*this);
}

void AudioSource::OnDisable() {
    Roster<AudioSource>::Remove(*this);
    Stop();
}

void AudioSource::Advance(float seconds) {
    if (!isPlaying()) return;
    const float played = seconds * pitch_;
    for (Voice& voice : oneShots) voice.time += played;
    std::erase_if(oneShots, [](const Voice& voice) { return voice.time >= voice.clip->length(); });

    if (!main.clip) return;
    main.time += played;
    if (loop) {
        // Keeps the overshoot: 2.1 seconds into a 2 second loop becomes 0.1.
        main.time = std::fmod(main.time, main.clip->length());
    } else if (main.time >= main.clip->length()) {
        main = {};
    }
}

void AudioSource::Describe(const Transform* listener, float seconds, std::vector<VoiceState>& voices) {
    if (!isPlaying()) return;
    VoiceState state{.pitch = pitch_, .priority = priority};
    float gain = volume_;
    if (listener && spatialBlend > 0) {
        const Vec3 offset{transform().precisePosition() - listener->precisePosition()};
        const float distance = glm::length(offset);
        TrackDistance(distance, seconds);
        gain *= Lerp(1.f, Attenuation(distance), spatialBlend);
        state.direction = Lerp(Axis::Forward, listener->InverseTransformDirection(Normalized(offset)), spatialBlend);
        state.recedingSpeed = recedingSpeed * dopplerLevel * spatialBlend;
        state.reverberates = true;
    }

    const auto add = [&](const Voice& voice, bool loops) {
        state.id = voice.id;
        state.clip = voice.clip;
        state.time = static_cast<float>(voice.time);
        state.gain = gain * voice.volumeScale;
        state.loop = loops;
        voices.push_back(state);
    };
    if (main.clip) add(main, loop);
    for (const Voice& voice : oneShots) add(voice, false);
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    if (rolloff == AudioRolloff::Linear) return 1 - InverseLerp(minDistance, maxDistance, distance);
    // With a minimum of 1, a distance of 4 gives a quarter of the volume; beyond the maximum it
    // stays at its level there.
    return minDistance / std::min(distance, maxDistance);
}

void AudioSource::TrackDistance(float distance, float seconds) {
    if (lastDistance && seconds > 0) {
        const float speed = (distance - *lastDistance) / seconds;
        // Going from 10 to 11 in 0.02 seconds is a speed of 50 and is blended in; going to 20
        // would be 500, and the old speed stays.
        if (std::abs(speed) < FastestApproach) recedingSpeed = Lerp(recedingSpeed, speed, Damping(DopplerLag, seconds));
    }
    lastDistance = distance;
}

}  // namespace nm
