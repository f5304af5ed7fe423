/*
 * Advances a clock through the current state and hands its progress to that state's pose function,
 * moving on to the next state when one ends.
 */
#include "engine/scene/animator.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace nm {

void Animator::AddState(std::string name, State state) {
    states[name] = std::move(state);
    if (current.empty()) Play(name);
}

void Animator::Play(const std::string& name) {
    if (!states.contains(name)) return Log::Error("{} has no animator state {}", gameObject().name(), name);
    if (name == current && !ended) return;
    current = name;
    Restart();
}

void Animator::Restart() {
    if (current.empty()) return;
    elapsed = 0;
    Pose();
}

// With no states, ended keeps its initial true, so Pose never looks up an empty name.
void Animator::Update() {
    if (ended) return;
    elapsed += useUnscaledTime ? Time::unscaledDelta() : Time::delta();
    Pose();
}

void Animator::Pose() {
    const State& playing = states.at(current);
    if (playing.loops && playing.duration > 0) elapsed = Repeat(elapsed, playing.duration);
    ended = elapsed >= playing.duration && !playing.loops;
    // A state without duration poses at 1 and, unless it loops, ends at once.
    if (playing.pose) playing.pose(playing.duration > 0 ? Clamp01(elapsed / playing.duration) : 1);
    if (ended && !playing.next.empty()) Play(playing.next);
}

}  // namespace nm
