/*
 * Swaps the content scene in one sequence: unload the old, load the new on top of the base, wait
 * until it can be found, make it active. The static entry points run their sequences on the
 * singleton and do nothing without one. A step that fails ends the load and passes false to the
 * callback.
 */
#include "flow/scene_helper.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace nm {
namespace {

constexpr int ContentIndex = 1;
// The pause around each step, in game time.
constexpr float Breather = 0.25f;
constexpr float TimeOut = 3;

// Takes the pointer by value, so the operation stays alive while this sequence is suspended.
Sequence Finish(std::shared_ptr<SceneOperation> operation) {
    while (!operation->done) co_await NextFrame();
    co_await WaitSeconds(Breather);
}

}  // namespace

void SceneHelper::Awake() {
    PersistentSingleton::Awake();
    // Only the instance connects; a second object would log each scene change twice.
    if (!isInstance()) return;
    Scenes::onLoaded().Connect(*this,
                               [](Scene& scene, LoadSceneMode) { Log::Info("OnSceneLoaded: {}", scene.name()); });
    Scenes::onUnloaded().Connect(*this, [](const std::string& name) { Log::Info("OnSceneUnloaded: {}", name); });
}

void SceneHelper::LoadScene(std::string sceneName, Callback callback) {
    if (Instance()) Instance()->StartSequence(DOLoadScene(std::move(sceneName), std::move(callback)));
}

Sequence SceneHelper::DOLoadScene(std::string sceneName, Callback callback) {
    co_await WaitSeconds(Breather);
    if (Scenes::count() > ContentIndex) {
        const auto unload = Scenes::Unload(Scenes::At(ContentIndex).name());
        if (!unload) co_return Call(callback, false);
        co_await Finish(unload);
    }

    // The old scene is gone by now, and a failure from here on does not bring it back.
    const auto load = Scenes::Load(sceneName, LoadSceneMode::Additive);
    if (!load) co_return Call(callback, false);
    co_await Finish(load);
    // A load that failed is also done, so the error can be told only after the wait.
    if (!load->error.empty()) co_return Call(callback, false);

    co_await WaitEndOfFrame();
    // Looks again each frame for up to 3 seconds, about 180 tries at 60 frames a second.
    for (float left = TimeOut; !Scenes::Find(sceneName); left -= Time::delta()) {
        if (left <= 0) co_return Call(callback, false);
        co_await NextFrame();
    }
    Scenes::SetActive(*Scenes::Find(sceneName));
    co_await WaitSeconds(Breather);
    Call(callback, true);
}

void SceneHelper::Unload(int index) {
    if (Instance()) Instance()->StartSequence(DOUnload(index));
}

Sequence SceneHelper::DOUnload(int index) {
    if (index < Scenes::count()) {
        const auto unload = Scenes::Unload(Scenes::At(index).name());
        if (!unload) co_return;
        co_await Finish(unload);
    }
    // Runs even if the index was past the end and nothing was unloaded.
    if (Scenes::count() > 0) Scenes::SetActive(Scenes::At(0));
    co_await WaitSeconds(Breather);
}

}  // namespace nm
