#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace nm {

// Keeps one content scene, the garage or a race, loaded on top of the base scene. It has no queue: start one load
// at a time.
class SceneHelper : public PersistentSingleton<SceneHelper> {
public:
    using Callback = std::function<void(bool success)>;

    // Swaps the content scene for this one, and makes it the active scene.
    static void LoadScene(std::string sceneName, Callback callback = nullptr);
    static Sequence DOLoadScene(std::string sceneName, Callback callback);

    // Leaves the base scene active.
    static void Unload(int index = 1);
    static Sequence DOUnload(int index = 1);

private:
    void Awake() override;
};

}  // namespace nm
