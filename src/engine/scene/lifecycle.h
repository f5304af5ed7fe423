#pragma once

namespace nm {

class Component;
class GameObject;

// Calls the components' callbacks on the engine's behalf, in the order in which they became enabled.
class Lifecycle {
public:
    static void Enlist(Component& component);
    static void DestroyLater(Component& component);
    static void DestroyLater(GameObject& object);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void NotifyPause(GameObject& root, bool paused);
    static void NotifyQuit(GameObject& root);
    // Calls the tree's OnDestroy callbacks and frees it.
    static void Free(GameObject& object);

private:
    static void List(Component& component);
    static void Run(int hook, void (Component::*callback)());
    static void Free(Component& component);
};

}  // namespace nm
