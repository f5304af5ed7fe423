#pragma once

#include "engine/base/action.h"
#include "engine/base/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sequence.h"

namespace nm {

// A piece of behaviour or looks on an object. Made by GameObject::AddComponent; gameObject() already works in the
// constructor, so a component can build its children there and keep references to them.
class Component : public Referable {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return object; }
    Transform& transform() const { return object.transform(); }
    const std::string& name() const { return object.name(); }

    template <class T>
    T* GetComponent() const {
        return object.GetComponent<T>();
    }

    // Shows or hides the whole object.
    void SetActive(bool active) const { object.SetActive(active); }

    // A disabled component gets no callbacks, but its sequences go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live; }

    // Disables it at once and removes it at the end of the frame.
    void Destroy();

    // Runs the sequence up to its first wait. It ends when the object is deactivated, and never starts on an
    // inactive one.
    RunningSequence StartSequence(Sequence sequence);
    void StopAllSequences();
    // Runs the action after that much scaled time, as a sequence.
    RunningSequence After(float seconds, Action action);

protected:
    Component();

    // Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, at the start of the first frame that finds it enabled.
    virtual void Start() {}
    // Only if Awake has run. Everything destroyed along with it is still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // For GameObject::Copy. Components that make up an object's looks add their like to the copy.
    virtual void CopyTo(GameObject& /*copy*/) const {}

private:
    friend class GameObject;
    friend class Lifecycle;

    enum Hook : uint8_t { FixedUpdateHook, UpdateHook, LateUpdateHook, HookCount };

    // Override these freely. The defaults take the component off the list, so an unused one costs nothing.
    virtual void FixedUpdate() { wants[FixedUpdateHook] = false; }
    virtual void Update() { wants[UpdateHook] = false; }
    virtual void LateUpdate() { wants[LateUpdateHook] = false; }

    void RefreshLiveness();

    GameObject& object;
    bool enabled_ = true;
    bool live = false;  // between OnEnable and OnDisable
    bool awoken = false;
    bool started = false;
    bool doomed = false;
    bool hasSequences = false;
    bool wants[HookCount] = {true, true, true};
    bool listed[HookCount] = {};
};

}  // namespace nm
