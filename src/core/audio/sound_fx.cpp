/*
 * Looks an effect's clip up by name through SoundManager and plays it, if a SoundFX instance
 * exists.
 */
#include "core/audio/sound_fx.h"

#include "core/audio/sound_manager.h"

namespace nm {

void SoundFX::Effect::operator()(const Vec3& position, float distance) const {
    if (Instance()) SoundManager::PlayClip(clip(), position, distance);
}

AudioClipPtr SoundFX::Effect::clip() const {
    return SoundManager::FindClip(clipName);
}

}  // namespace nm
