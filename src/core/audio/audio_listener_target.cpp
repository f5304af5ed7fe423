/*
 * Gives the one lasting instance an audio listener and hangs it, with no offset, beneath the
 * object the game is heard from.
 */
#include "core/audio/audio_listener_target.h"

#include <stdexcept>

#include "engine/audio/audio_listener.h"

namespace nm {

void AudioListenerTarget::Awake() {
    PersistentSingleton::Awake();
    // A duplicate must not add a second listener.
    if (isInstance()) gameObject().GetOrAddComponent<AudioListener>();
}

void AudioListenerTarget::LookTarget(Transform& target) {
    if (!IsExist()) throw std::logic_error{"Could not find the AudioListenerTarget prefab"};
    Instance()->gameObject().SetParent(target.gameObject());
    Instance()->transform().SetLocalPosition(Vec3{0});
}

}  // namespace nm
