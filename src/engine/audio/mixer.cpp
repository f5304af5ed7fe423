/*
 * Makes OpenAL sources follow the list of voices given in each frame. Follow first releases
 * channels whose voice is gone, then deletes unplayed buffers that were asked to go, and last
 * updates or starts the voices in the list, so a channel that was freed can be used in the same
 * call. A channel is matched to its voice by id, and keeps its clip through a short fade, which
 * stops the buffer from being deleted while a source still holds it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace nm {
namespace {

constexpr int ChannelCount = 64;
// OpenAL ramps a change of gain but cuts a stop dead, so a channel is silenced some frames before it is stopped.
constexpr int FadeFrames = 4;
// OpenAL keeps a centred mono sound's power by lowering it in each speaker. Clips are levelled as they should be heard.
constexpr float MonoGain = 1.5f;
// A source may have a pitch of 0 and stand still; OpenAL wants a pitch above 0, so its channel
// creeps instead.
constexpr float LowestPitch = 0.01f;

struct Space {
    float decaySeconds;
    float gain;
    float trebleGain;
};

Space SpaceOf(ReverbPreset preset) {
    switch (preset) {
        case ReverbPreset::Room: return {0.6f, 0.4f, 0.6f};
        case ReverbPreset::Hangar: return {4.5f, 0.35f, 0.35f};
        case ReverbPreset::Tunnel: return {2.6f, 0.6f, 0.7f};
        case ReverbPreset::City: return {1.5f, 0.15f, 0.4f};
        case ReverbPreset::Off: break;
    }
    // Without gain the decay is not heard; 0.1 is the shortest that the effect accepts.
    return {0.1f, 0, 0};
}

bool IsMono(const VoiceState& voice) {
    return voice.clip->format().channels == 1;
}

void Apply(ALuint source, const VoiceState& voice) {
    // OpenAL is right-handed.
    const Vec3 direction{voice.direction.x, voice.direction.y, -voice.direction.z};
    // The listener stays at OpenAL's default origin, so a positive speed moves the sound straight
    // away from it and lowers its pitch.
    const Vec3 velocity = direction * voice.recedingSpeed;
    alSourcef(source, AL_GAIN, std::max(0.f, voice.gain) * (IsMono(voice) ? MonoGain : 1));
    alSourcef(source, AL_PITCH, std::max(voice.pitch, LowestPitch));
    alSourcei(source, AL_LOOPING, voice.loop);
    alSource3f(source, AL_POSITION, direction.x, direction.y, direction.z);
    alSource3f(source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
}

}  // namespace

// An open device and its context. Each call makes the context current, since a test may mix beside the speakers.
struct Mixer::Device {
    ALCdevice* handle;
    ALCcontext* context;

    ~Device() {
        // A context must not be current when it is destroyed, and must be gone before its device
        // is closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    static std::unique_ptr<Mixer> Open(ALCdevice* handle, std::vector<ALCint> attributes) {
        if (!handle) return nullptr;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        // From here on the Device owns the handle, and closes it if no context could be made.
        std::unique_ptr<Device> device{new Device{handle, alcCreateContext(handle, attributes.data())}};
        return std::unique_ptr<Mixer>{device->context ? new Mixer{std::move(device)} : nullptr};
    }
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    return Device::Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenOffline() {
    return Device::Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, OfflineRate});
}

Mixer::Mixer(std::unique_ptr<Device> opened) : device(std::move(opened)), channels(ChannelCount) {
    alcMakeContextCurrent(device->context);
    // Distance is already in each voice's gain; OpenAL would lower it a second time.
    alDistanceModel(AL_NONE);
    alGenAuxiliaryEffectSlots(1, &reverbSlot);
    alGenEffects(1, &reverbEffect);
    alEffecti(reverbEffect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        // The default maximum is 1, which would cut off the gain of 1.5 that a full-volume mono
        // clip gets.
        alSourcef(channel.source, AL_MAX_GAIN, MonoGain);
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

Mixer::~Mixer() {
    alcMakeContextCurrent(device->context);
    // Sources go first, because OpenAL refuses to delete a buffer that is still on a source.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteAuxiliaryEffectSlots(1, &reverbSlot);
    alDeleteEffects(1, &reverbEffect);
}

void Mixer::Follow(std::span<const VoiceState> voices, float masterVolume, Reverb reverb) {
    alcMakeContextCurrent(device->context);
    alListenerf(AL_GAIN, masterVolume);
    SetReverb(reverb);
    Release(voices);
    LetGoOfUnplayed();
    for (const VoiceState& voice : voices) {
        const auto channel = std::ranges::find(channels, voice.id, &Channel::voice);
        if (channel != channels.end()) {
            // A running source keeps its own time; a jump arrives as a new id instead.
            Apply(channel->source, voice);
        } else {
            Start(voice);
        }
    }
}

void Mixer::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(device->handle);
    } else {
        alcDeviceResumeSOFT(device->handle);
    }
}

void Mixer::Render(std::span<int16_t> samples) {
    // Counts stereo frames, so 1470 samples are 735 frames.
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void Mixer::Release(std::span<const VoiceState> voices) {
    for (Channel& channel : channels) {
        // Silenced in one call, a channel is stopped in the fourth call after it, and can be taken
        // again in that same call.
        if (channel.fadeFramesLeft > 0 && --channel.fadeFramesLeft == 0) {
            alSourceStop(channel.source);
            alSourcei(channel.source, AL_BUFFER, 0);
            channel.clip = nullptr;
        }
        if (channel.voice == 0 || std::ranges::find(voices, channel.voice, &VoiceState::id) != voices.end()) continue;
        alSourcef(channel.source, AL_GAIN, 0);
        channel.voice = 0;
        channel.fadeFramesLeft = FadeFrames;
    }
}

void Mixer::Start(const VoiceState& voice) {
    const auto isFree = [](const Channel& channel) { return channel.voice == 0 && channel.fadeFramesLeft == 0; };
    const auto channel = std::ranges::find_if(channels, isFree);
    // With no free channel the voice is left out for now; Follow tries again in the next frame,
    // from the time reached by then.
    if (channel == channels.end()) return;

    channel->voice = voice.id;
    channel->clip = voice.clip;
    // Playing the clip again withdraws an earlier request to let go of its buffer.
    std::erase(toLetGo, voice.clip);
    const ALuint source = channel->source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, voice.reverberates ? static_cast<ALint>(reverbSlot) : 0, 0, 0);
    alSourcef(source, AL_SEC_OFFSET, voice.time);
    Apply(source, voice);
    // One that may begin in the middle of a wave comes in silently, and is ramped up in the next frame.
    if (voice.loop || voice.time > 0) alSourcef(source, AL_GAIN, 0);
    alSourcePlay(source);
}

void Mixer::SetReverb(Reverb reverb) {
    if (reverb.preset != reverbPreset) {
        reverbPreset = reverb.preset;
        const Space space = SpaceOf(reverb.preset);
        alEffectf(reverbEffect, AL_REVERB_DECAY_TIME, space.decaySeconds);
        alEffectf(reverbEffect, AL_REVERB_GAIN, space.gain);
        alEffectf(reverbEffect, AL_REVERB_GAINHF, space.trebleGain);
        const ALuint effect = reverb.preset == ReverbPreset::Off ? AL_EFFECT_NULL : reverbEffect;
        // The slot takes a copy of the effect, so changed settings are heard only once it is
        // attached again.
        alAuxiliaryEffectSloti(reverbSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    }
    alAuxiliaryEffectSlotf(reverbSlot, AL_EFFECTSLOT_GAIN, reverb.amount);
}

unsigned Mixer::BufferOf(const AudioClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        const std::vector<int16_t>& samples = clip->samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->format().channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->format().sampleRate);
        // OpenAL has copied the samples by now. Another mixer has its own buffers, and has the
        // samples made again if it needs them.
        clip->LetGo();
    }
    return entry->second;
}

void Mixer::LetGo(const AudioClipPtr& clip) {
    // A clip is listed once at most, and only with a buffer, since LetGoOfUnplayed relies on
    // finding a buffer for each entry.
    if (Holds(clip) && std::ranges::find(toLetGo, clip) == toLetGo.end()) toLetGo.push_back(clip);
}

void Mixer::LetGoOfUnplayed() {
    std::erase_if(toLetGo, [this](const AudioClipPtr& clip) {
        if (std::ranges::find(channels, clip, &Channel::clip) != channels.end()) return false;
        const auto buffer = buffers.find(clip);
        alDeleteBuffers(1, &buffer->second);
        buffers.erase(buffer);
        return true;
    });
}

}  // namespace nm
