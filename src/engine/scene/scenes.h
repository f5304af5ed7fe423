#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/game_object.h"

namespace nm {

// A named tree of objects that is loaded and unloaded as one.
class Scene : public Referable {
public:
    explicit Scene(std::string name);
    // The objects go at the end of the frame.
    ~Scene();

    const std::string& name() const { return root_.name(); }
    GameObject& root() const { return root_; }

private:
    GameObject& root_;
};

enum class LoadSceneMode { Single, Additive };

// A load or an unload under way, carried out in a later frame.
struct SceneOperation {
    // A load whose activation is held waits at this progress.
    static constexpr float Ready = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
    // Why the scene could not be built; empty if it could.
    std::string error;
};

// The scenes that the game can load, and those that are loaded.
namespace Scenes {

// Fills a scene under its root. Nothing awakes before the builder returns. It may throw AssetError.
using Builder = std::function<void(GameObject& root)>;

void Register(std::string name, Builder builder);
// Null for a name that is not registered, or for Unload, not loaded.
std::shared_ptr<SceneOperation> Load(const std::string& name, LoadSceneMode mode);
std::shared_ptr<SceneOperation> Unload(const std::string& name);

// The loaded scenes, oldest first.
int count();
Scene& At(int index);
Scene* Find(std::string_view name);

Scene& active();
void SetActive(Scene& scene);
// Holds what is kept across scenes. It is not among the loaded ones, and is active while there are none.
Scene& persistent();
// Where GameObject::Create puts its objects.
Scene& receiving();
// The persistent scene's root, then those of the loaded ones.
std::vector<GameObject*> roots();

Signal<Scene&, LoadSceneMode>& onLoaded();
Signal<const std::string&>& onUnloaded();

// The first component of that type in any scene.
template <class T>
T* FindComponent() {
    for (const GameObject* root : roots()) {
        if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

// For the engine.
void Open();
void AdvanceOperations();
void Close();

}  // namespace Scenes
}  // namespace nm
