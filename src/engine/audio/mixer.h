#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/reverb.h"
#include "engine/base/math.h"

namespace nm {

// One playing sound, as the listener hears it in this frame.
struct VoiceState {
    uint64_t id = 0;
    AudioClipPtr clip = nullptr;
    float time = 0;  // seconds; read only when the voice is given a channel
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    int priority = 0;
    Vec3 direction = Axis::Forward;  // in the listener's space
    float recedingSpeed = 0;
    bool reverberates = false;
};

// The OpenAL side of sound: it is told what is playing, and makes a device follow. It decides nothing for the game.
class Mixer {
public:
    static constexpr int OfflineRate = 44100;

    // Both are null when there is no such device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    static std::unique_ptr<Mixer> OpenOffline();
    ~Mixer();

    // Voices that are no longer among these fade out.
    void Follow(std::span<const VoiceState> voices, float masterVolume, Reverb reverb);
    // Speakers only.
    void SetSuspended(bool suspended);
    // Offline only: mixes the next stereo frames.
    void Render(std::span<int16_t> samples);

    // The device keeps its own copy of a clip that it has played, and the clip lets its own go.
    bool Holds(const AudioClipPtr& clip) const { return buffers.contains(clip); }
    // Lets go of the device's copy as soon as nothing plays it.
    void LetGo(const AudioClipPtr& clip);

private:
    struct Device;
    struct Channel {
        unsigned source = 0;
        uint64_t voice = 0;  // 0 when it has none
        int fadeFramesLeft = 0;
        AudioClipPtr clip;  // on its source, until the source has stopped
    };

    explicit Mixer(std::unique_ptr<Device> device);
    void Release(std::span<const VoiceState> voices);
    void Start(const VoiceState& voice);
    void SetReverb(Reverb reverb);
    void LetGoOfUnplayed();
    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Device> device;
    std::vector<Channel> channels;
    std::map<AudioClipPtr, unsigned> buffers;
    std::vector<AudioClipPtr> toLetGo;
    unsigned reverbSlot = 0;
    unsigned reverbEffect = 0;
    ReverbPreset reverbPreset = ReverbPreset::Off;
};

}  // namespace nm
