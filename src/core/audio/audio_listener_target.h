#pragma once

#include "engine/scene/singleton.h"

namespace nm {

// Carries the game's one audio listener from scene to scene, under whatever should hear.
class AudioListenerTarget : public PersistentSingleton<AudioListenerTarget> {
public:
    static bool IsExist() { return Instance() != nullptr; }

    // Move it back out before the target's scene is unloaded. Throws std::logic_error when there is no instance.
    static void LookTarget(Transform& target);

private:
    void Awake() override;
};

}  // namespace nm
