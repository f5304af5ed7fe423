/*
 * Holds queues of components awaiting Start, their recurring callbacks or destruction, and works
 * through each when asked. A newly enabled component waits in unstarted until RunStarts moves it
 * to the listener lists; one started earlier goes straight there. Entries are refs, so a target
 * freed meanwhile reads as null and is skipped.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/component.h"

namespace nm {
namespace {

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> listeners[3];  // by Component::Hook
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<GameObject>> doomedObjects;

}  // namespace

void Lifecycle::Enlist(Component& component) {
    if (component.started) {
        List(component);
    } else {
        unstarted.push_back(component);
    }
}

void Lifecycle::List(Component& component) {
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        // The listed flag keeps a component that is switched off and on between runs from being
        // entered twice.
        if (component.wants[hook] && !std::exchange(component.listed[hook], true)) listeners[hook].push_back(component);
    }
}

void Lifecycle::DestroyLater(Component& component) {
    doomedComponents.push_back(component);
}

void Lifecycle::DestroyLater(GameObject& object) {
    doomedObjects.push_back(object);
}

void Lifecycle::RunStarts() {
    // By index: what a Start enables starts in the same round.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].get();
        // One that is disabled by now is dropped, and enlisted again when next enabled. The
        // started flag skips duplicates left by switching off and on.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        List(*component);
        component->Start();
    }
    unstarted.clear();
}

void Lifecycle::Run(int hook, void (Component::*callback)()) {
    auto& list = listeners[hook];
    // The count is fixed, so listeners added by a callback wait for the next run; the index stays
    // valid if the list grows.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].get();
        if (component && component->live) (component->*callback)();
    }
    std::erase_if(list, [hook](const Ref<Component>& entry) {
        Component* component = entry.get();
        // The default hooks clear wants, so their entry goes after a single call.
        if (component) component->listed[hook] = component->live && component->wants[hook];
        return !component || !component->listed[hook];
    });
}

void Lifecycle::RunFixedUpdates() {
    Run(Component::FixedUpdateHook, &Component::FixedUpdate);
}

void Lifecycle::RunUpdates() {
    Run(Component::UpdateHook, &Component::Update);
}

void Lifecycle::RunLateUpdates() {
    Run(Component::LateUpdateHook, &Component::LateUpdate);
}

void Lifecycle::RunDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // Each queue is emptied before its walk because OnDestroy may doom more, which the outer
        // loop then takes.
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) Free(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) Free(*object);
        }
    }
}

void Lifecycle::Free(Component& component) {
    if (std::exchange(component.awoken, false)) component.OnDestroy();
    std::erase_if(component.object.components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Lifecycle::Free(GameObject& object) {
    for (Component* component : object.GetComponentsInChildren<Component>()) {
        // An earlier OnDestroy may have moved it to safety.
        if (component->object.IsWithin(object) && std::exchange(component->awoken, false)) component->OnDestroy();
    }
    // Gathered afresh, as OnDestroy may have changed the tree. Refs expire before the first
    // destructor runs, so none leads to a half-destroyed neighbour.
    for (Component* component : object.GetComponentsInChildren<Component>()) component->ExpireRefs();
    delete &object;
}

void Lifecycle::NotifyPause(GameObject& root, bool paused) {
    for (Component* component : root.GetComponentsInChildren<Component>()) {
        if (component->live) component->OnApplicationPause(paused);
    }
}

void Lifecycle::NotifyQuit(GameObject& root) {
    for (Component* component : root.GetComponentsInChildren<Component>()) {
        if (component->live) component->OnApplicationQuit();
    }
}

}  // namespace nm
