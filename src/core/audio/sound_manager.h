#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/singleton.h"

namespace nm {

class AudioSource;

// Owns the sound-effect volume, and plays clips at it: on a pool of sources, or on an object that lasts one clip.
class SoundManager : public StaticInstance<SoundManager> {
public:
    static constexpr float MaxVolume = 1;

    bool loadAllSoundsAtStart = true;
    AudioClipPtr defaultClip;

    static float volume() { return volume_; }
    // The slider's handler. The volume is stored at once.
    static void SetVolume(float volume);
    // "50%".
    static std::string volumeText();

    // A clip of the "Sounds" folder; null if there is none.
    static AudioClipPtr FindClip(std::string_view fileName);
    // An empty path means the "Sounds" folder.
    static void LoadAllSounds(const std::string& path = "");

    // On an object of its own.
    static void PlayClip(const AudioClipPtr& clip, std::optional<Vec3> position = {}, float maxDistance = 100,
                         float minDistance = 1, float spatialBlend = 0);
    // On the pool, as long as it has a free source.
    static void PlayTemp(const AudioClipPtr& clip, std::optional<Vec3> position = {});
    static void Play(const std::string& fileName);

    void InitSoundObjTempList();

    // For controls.
    void ToggleSound(bool isOn);
    void SetPlay(const std::string& fileName) { Play(fileName); }
    void SetPlay(const AudioClipPtr& clip) { PlayClip(clip); }
    void TestComboSound();

private:
    void Start() override;
    AudioSource* FreeSource(const AudioClipPtr& clip) const;

    static inline float volume_ = MaxVolume;
    std::map<std::string, AudioClipPtr> allSounds;
    std::vector<AudioSource*> soundObjList;  // on its own children
};

}  // namespace nm
