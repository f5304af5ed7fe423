/*
 * Plays sound effects at one shared volume, which is kept in the preferences. Start fills the clip
 * map and the source pool, then reads the volume. Play finds a clip by name and passes it to
 * PlayTemp, which takes an idle pooled source or falls back to PlayClip and its temporary object.
 * The volume is static and the static calls work without a manager where they can, but the map and
 * the pool belong to the instance.
 */
#include "core/audio/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr char VolumeKey[] = "SoundManager";
constexpr char SoundPath[] = "Sounds";
constexpr int PoolSize = 10;

// Under the manager, or in the active scene when there is none.
AudioSource& CreateSoundObj(std::string name) {
    const SoundManager* manager = SoundManager::Instance();
    GameObject& object =
        manager ? manager->gameObject().CreateChild(std::move(name)) : GameObject::Create(std::move(name));
    return object.AddComponent<AudioSource>();
}

}  // namespace

// With loadAllSoundsAtStart off the pool stays empty, and PlayTemp goes to PlayClip each time. The
// volume has to be read before the default clip's source is given it.
void SoundManager::Start() {
    if (loadAllSoundsAtStart) {
        LoadAllSounds();
        InitSoundObjTempList();
    }
    volume_ = std::clamp(Preferences::GetFloat(VolumeKey, MaxVolume), 0.f, MaxVolume);
    if (defaultClip) {
        auto& audioSource = gameObject().GetOrAddComponent<AudioSource>();
        audioSource.SetClip(defaultClip);
        audioSource.SetVolume(volume_);
    }
}

void SoundManager::SetVolume(float volume) {
    // A slider that reports the same value again causes no write to the preferences.
    if (volume == volume_) return;
    volume_ = volume;
    Preferences::SetFloat(VolumeKey, volume);
}

std::string SoundManager::volumeText() {
    return fmt::format("{}%", RoundToInt(volume_ * 100));
}

AudioClipPtr SoundManager::FindClip(std::string_view fileName) {
    return Resources<AudioClip>::Load(fmt::format("{}/{}", SoundPath, fileName));
}

void SoundManager::LoadAllSounds(const std::string& path) {
    if (!Instance()) return;
    const std::string folder = path.empty() ? SoundPath : path;
    const std::vector<std::string> clipPaths = Resources<AudioClip>::PathsIn(folder);
    if (clipPaths.empty()) Log::Error("[LoadAllSounds] {} is not correct!?", folder);
    for (const std::string& clipPath : clipPaths) {
        const AudioClipPtr clip = Resources<AudioClip>::Load(clipPath);
        // The first clip under a name stays: loading a second folder does not replace it.
        Instance()->allSounds.try_emplace(clip->name(), clip);
    }
}

void SoundManager::InitSoundObjTempList() {
    // Appends to the list, so a second call would bring the pool from 10 sources to 20.
    for (int i = 0; i < PoolSize; ++i) soundObjList.push_back(&CreateSoundObj("SoundObj"));
}

void SoundManager::PlayClip(const AudioClipPtr& clip, std::optional<Vec3> position, float maxDistance,
                            float minDistance, float spatialBlend) {
    if (!clip) return;
    AudioSource& source = CreateSoundObj("TempAudio - " + clip->name());
    if (position) source.transform().SetPosition(*position);
    source.maxDistance = maxDistance;
    source.minDistance = minDistance;
    source.spatialBlend = spatialBlend;
    source.PlayOneShot(clip, volume_);
    // Without this, each call would leave one more object in the scene.
    Tweens::Delay(source, clip->length(), [&source] { source.gameObject().Destroy(); });
}

void SoundManager::PlayTemp(const AudioClipPtr& clip, std::optional<Vec3> position) {
    AudioSource* source = Instance() ? Instance()->FreeSource(clip) : nullptr;
    if (!source) return PlayClip(clip);
    if (position) source->transform().SetPosition(*position);
    source->SetClip(clip);
    source->PlayOneShot(clip, volume_);
}

// Prefers an idle source that already holds the clip, then the first idle one. If source 0 is
// playing, 1 is idle with another clip and 2 is idle with this one, the result is 2. Null means
// that the pool is empty or wholly busy.
AudioSource* SoundManager::FreeSource(const AudioClipPtr& clip) const {
    AudioSource* firstFree = nullptr;
    for (AudioSource* source : soundObjList) {
        if (source->isPlaying()) continue;
        if (source->clip() == clip) return source;
        if (!firstFree) firstFree = source;
    }
    return firstFree;
}

void SoundManager::Play(const std::string& fileName) {
    if (fileName.empty() || !Instance() || volume_ <= 0) return;
    auto& allSounds = Instance()->allSounds;
    // FindClip searches the "Sounds" folder only. A clip that LoadAllSounds took from another
    // folder is still found in the map below.
    if (const AudioClipPtr clip = FindClip(fileName)) allSounds.try_emplace(fileName, clip);
    if (const auto known = allSounds.find(fileName); known != allSounds.end()) return PlayTemp(known->second);
    Log::Warning(
        "[SoundManager]  There is no sound file with the name [{}] in any of the Resources folders.\n"
        " Check that the spelling of the fileName (without the extension) is correct or if the file exists"
        " in under a Resources folder",
        fileName);
}

void SoundManager::ToggleSound(bool isOn) {
    if (isOn) Play("sfx_click");
}

void SoundManager::TestComboSound() {
    // Each name is already a key of the map, so Play inserts nothing while this loop walks it.
    for (const auto& [name, clip] : allSounds) Play(name);
}

}  // namespace nm
