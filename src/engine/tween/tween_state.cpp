/*
 * Poses a tween for a given time. Seek turns the time into a cycle and a progress within it, and
 * PoseCycle eases that progress and hands it to the apply function and to the parts. Parts are
 * posed by Seek as well, so a timeline drives its whole tree.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <utility>

#include "engine/base/math.h"

namespace nm {
namespace {

// Sums of frame times fall a hair short of round numbers.
constexpr float Tolerance = 1e-5f;

}  // namespace

bool TweenState::alive() const {
    // A target counts only if one was set; a part also dies with its timeline.
    return !ended && owner && (!target || *target) && (!timeline || (*timeline && (*timeline)->alive()));
}

float TweenState::span() const {
    return loops == Tween::Forever ? std::numeric_limits<float>::infinity() : delay + duration * loops;
}

// Any callback may kill this tween, so each is followed by a check.
void TweenState::Seek(float time, Callbacks callbacks) {
    if (!alive() || (!started && time + Tolerance < delay)) return;
    const bool finished = time + Tolerance >= span();
    if (finished && atEnd) return;
    const auto notify = [&](const Action& action) {
        if (callbacks == Callbacks::Run && alive()) Call(action);
    };
    if (!std::exchange(started, true)) {
        notify(onStart);
        if (!alive()) return;
        Call(readStart);
    }

    atEnd = finished;
    // With a delay of 1 and a duration of 2, time 6 makes 2.5 cycles: cycle 2 at progress 0.5.
    const float cycles = duration > 0 ? std::max(time - delay, 0.f) / duration : 0;
    // At the end it stays in the last cycle, to be posed at progress 1, and does not enter the one
    // after.
    const int nextCycle = finished ? loops - 1 : FloorToInt(cycles);
    if (nextCycle != cycle && !parts.empty()) {
        // A frame can leap over the end of a cycle, so the parts are first brought to it, and
        // those still unfinished can complete.
        PoseCycle(1, callbacks);
        if (loopType == LoopType::Restart) RewindParts();
    }
    cycle = nextCycle;
    PoseCycle(finished ? 1 : cycles - cycle, callbacks);
    notify(onUpdate);
    if (!finished || !alive()) return;

    // Inside a timeline it may be played again.
    ended = !timeline;
    if (callbacks == Callbacks::Run) Call(onComplete);
}

void TweenState::PoseCycle(float progress, Callbacks callbacks) {
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
    const float eased = curve ? curve->Evaluate(progress) : Eased(ease, progress);
    if (apply) apply(eased);
    // A callback may insert parts, so the loop runs over a copy.
    for (const Part& part : std::vector{parts}) {
        // Halfway through a linear timeline of 4 seconds, a part that begins at 1.5 is sought at
        // 0.5. Before its begin the time is negative, and a part not yet started ignores it.
        if (part.tween) part.tween->Seek(eased * duration - part.begin, callbacks);
    }
}

void TweenState::RewindParts() {
    for (const Part& part : parts) {
        if (!part.tween) continue;
        part.tween->started = part.tween->atEnd = false;
        part.tween->readStart = nullptr;  // every cycle runs between the same values
        part.tween->cycle = 0;
        part.tween->RewindParts();
    }
}

}  // namespace nm
