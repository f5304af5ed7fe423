/*
 * Keeps the registered builders, the loaded scenes and a queue of load and unload requests, all in
 * one state that exists from Open to Close. Load and Unload only queue work; AdvanceOperations
 * later takes the first request and carries it out in full. A load builds the tree while it is
 * inactive, then activates it and emits onLoaded. An unload deactivates the scene, frees its
 * objects and emits onUnloaded.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace nm {

Scene::Scene(std::string name) : root_(*new GameObject(std::move(name), nullptr)) {
    root_.SetActive(false);
}

Scene::~Scene() {
    root_.Destroy();
}

namespace Scenes {
namespace {

struct Request {
    std::shared_ptr<SceneOperation> operation;
    std::function<void(SceneOperation&)> carryOut;
};

struct State {
    std::map<std::string, Builder> builders;
    Scene persistent{"persistent"};
    std::vector<std::unique_ptr<Scene>> loaded;
    // A ref, so it empties when the scene goes, and active() falls back on the oldest loaded
    // scene.
    Ref<Scene> active;
    Ref<Scene> beingBuilt;
    std::deque<Request> requests;
    Signal<Scene&, LoadSceneMode> onLoaded;
    Signal<const std::string&> onUnloaded;
};

std::unique_ptr<State> state;

// A scene is built as it is activated, so a request has nothing to wait for but those before it: the first in line is
// ready at once.
std::shared_ptr<SceneOperation> Enqueue(std::function<void(SceneOperation&)> carryOut) {
    state->requests.push_back({std::make_shared<SceneOperation>(), std::move(carryOut)});
    if (state->requests.size() == 1) state->requests.front().operation->progress = SceneOperation::Ready;
    return state->requests.back().operation;
}

// The name is taken by value: UnloadAllNow passes the one stored in the scene's root, which is
// freed before onUnloaded needs it.
void UnloadNow(std::string name) {
    Scene* scene = Find(name);
    if (!scene) return;
    scene->root().SetActive(false);
    std::erase_if(state->loaded, [scene](const auto& loaded) { return loaded.get() == scene; });
    // Frees the objects now, not at the end of the frame, so that they are gone before LoadNow
    // builds the next scene.
    Lifecycle::RunDestruction();
    Heap::ReturnFreePages();
    state->onUnloaded.Emit(name);
}

void UnloadAllNow() {
    while (!state->loaded.empty()) UnloadNow(state->loaded.back()->name());
}

void LoadNow(const std::string& name, LoadSceneMode mode, SceneOperation& operation) {
    // The old scenes go before the build, so a failed Single load leaves only the persistent one.
    if (mode == LoadSceneMode::Single) UnloadAllNow();
    auto built = std::make_unique<Scene>(name);
    Scene& scene = *built;
    state->beingBuilt = scene;
    try {
        state->builders.at(name)(scene.root());
    } catch (const AssetError& error) {
        operation.error = error.what();
        return Log::Error("{}", operation.error);
    }
    state->loaded.push_back(std::move(built));
    // The scene is already in loaded and still beingBuilt, so an Awake can find it, and Create
    // puts objects in it.
    scene.root().SetActive(true);
    state->beingBuilt = nullptr;
    state->onLoaded.Emit(scene, mode);
}

}  // namespace

void Register(std::string name, Builder builder) {
    state->builders[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneOperation> Load(const std::string& name, LoadSceneMode mode) {
    if (!state->builders.contains(name)) return nullptr;
    return Enqueue([name, mode](SceneOperation& operation) { LoadNow(name, mode, operation); });
}

std::shared_ptr<SceneOperation> Unload(const std::string& name) {
    if (!Find(name)) return nullptr;
    return Enqueue([name](SceneOperation&) { UnloadNow(name); });
}

int count() {
    return static_cast<int>(state->loaded.size());
}

Scene& At(int index) {
    return *state->loaded.at(index);
}

Scene* Find(std::string_view name) {
    for (const auto& scene : state->loaded) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

Scene& active() {
    if (state->active) return *state->active;
    return state->loaded.empty() ? state->persistent : At(0);
}

void SetActive(Scene& scene) {
    state->active = scene;
}

Scene& persistent() {
    return state->persistent;
}

Scene& receiving() {
    return state->beingBuilt ? *state->beingBuilt : active();
}

std::vector<GameObject*> roots() {
    std::vector<GameObject*> all{&state->persistent.root()};
    for (const auto& scene : state->loaded) all.push_back(&scene->root());
    return all;
}

Signal<Scene&, LoadSceneMode>& onLoaded() {
    return state->onLoaded;
}

Signal<const std::string&>& onUnloaded() {
    return state->onUnloaded;
}

void Open() {
    state = std::make_unique<State>();
    state->persistent.root().SetActive(true);
}

// One request a frame, in order, in the frame after it was made at the soonest.
void AdvanceOperations() {
    if (state->requests.empty()) return;
    const Request request = state->requests.front();
    SceneOperation& operation = *request.operation;
    // A held request also holds up everything queued behind it.
    if (!operation.allowActivation) return;

    // Popped before it runs, so a request made by a callback waits for a later call, and is ready
    // at once if it is alone.
    state->requests.pop_front();
    if (!state->requests.empty()) state->requests.front().operation->progress = SceneOperation::Ready;
    request.carryOut(operation);
    operation.progress = 1;
    // Set after a failed build too; error tells the two apart.
    operation.done = true;
}

void Close() {
    UnloadAllNow();
    state->persistent.root().SetActive(false);
    state->persistent.root().DestroyChildren();
    // Callbacks of the persistent objects run while state still exists. Resetting it queues the
    // persistent root, which the last call frees.
    Lifecycle::RunDestruction();
    state.reset();
    Lifecycle::RunDestruction();
}

}  // namespace Scenes
}  // namespace nm
