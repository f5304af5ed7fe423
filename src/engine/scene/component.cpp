/*
 * Turns an object's activity and a component's own flags into Awake, OnEnable and OnDisable
 * callbacks. Changes end in RefreshLiveness, which compares the wanted state with the current one.
 * Sequences stop with the object's activity or the component's destruction, not with the enabled
 * flag.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/sequence_runner.h"

namespace nm {
namespace {

Sequence RunAfter(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    Call(action);
}

}  // namespace

Component::Component() : object(GameObject::TakeComponentHost()) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // A constructor may call this, and Awake must wait until the subclass is complete.
    if (awoken) RefreshLiveness();
}

void Component::Destroy() {
    if (std::exchange(doomed, true)) return;
    RefreshLiveness();
    Lifecycle::DestroyLater(*this);
}

RunningSequence Component::StartSequence(Sequence sequence) {
    if (doomed || !object.activeInHierarchy()) return {};
    hasSequences = true;
    return SequenceRunner::Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    if (std::exchange(hasSequences, false)) SequenceRunner::StopAllOf(*this);
}

RunningSequence Component::After(float seconds, Action action) {
    return StartSequence(RunAfter(seconds, std::move(action)));
}

// Each callback may switch the object again, so the state is read afresh after it.
void Component::RefreshLiveness() {
    const auto present = [this] { return !doomed && object.activeInHierarchy(); };
    if (present() && !std::exchange(awoken, true)) Awake();
    if (!present()) StopAllSequences();
    // An Awake that disables its component ends here, without OnEnable.
    if (live == (present() && enabled_)) return;

    live = !live;
    if (live) {
        Lifecycle::Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace nm
