/*
 * Runs coroutines piece by piece, resuming them in the phases of a frame. Starting one creates a
 * run and resumes it at once; an awaited wait is stored in that run, and Resume continues the
 * innermost coroutine when phase and wait both allow it. Awaiting another sequence puts it on top
 * of a chain of callers, and finishing it goes back to its caller. Stopping only sets a flag, so
 * ended runs stay in the list until Sweep destroys them.
 */
#include "engine/scene/sequence.h"

#include <memory>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence_runner.h"

namespace nm {

using SequenceRunner::Phase;

// A started sequence with the chain of sequences that it is awaiting.
struct SequenceRun : Referable {
    // Needs a non-empty sequence, and root declared before innermost, which is set from it.
    SequenceRun(Component& owner, Sequence sequence) : owner(owner), root(std::move(sequence)), innermost(root.handle) {
        innermost.promise().run = this;
    }

    bool ended() const { return stopped || !innermost || !owner; }

    // One lost object anywhere in the chain ends the whole run, since an inner sequence that
    // finishes would hand control to its caller.
    bool LostAnObject() const {
        for (Sequence::Handle link = innermost; link; link = link.promise().caller) {
            const RefId self = link.promise().selfId;
            if (self != RefId{} && !self.Resolve()) return true;
        }
        return false;
    }

    bool WaitsFor(Phase phase) const {
        if (wait.kind == Wait::Kind::Step) return phase == Phase::Step;
        if (wait.kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
        // A wait begun in frame 10 is not looked at before frame 11, even if this phase comes
        // later in frame 10.
        return phase == Phase::Frame && Time::frame() > suspendedInFrame;
    }

    bool WaitIsOver() const {
        // Sums of frame times fall a hair short of round numbers.
        constexpr double Tolerance = 1e-5;
        switch (wait.kind) {
            case Wait::Kind::Seconds: return Time::now() + Tolerance >= wait.until;
            case Wait::Kind::RealSeconds: return Time::unscaledNow() + Tolerance >= wait.until;
            case Wait::Kind::Condition: return wait.condition();
            default: return true;
        }
    }

    void ResumeIfDue(Phase phase) {
        if (ended() || !WaitsFor(phase)) return;
        // Checked before the wait, whose condition may use the lost object.
        stopped = LostAnObject();
        if (!stopped && WaitIsOver()) innermost.resume();
    }

    Ref<Component> owner;
    Sequence root;
    Sequence::Handle innermost;
    Wait wait;
    int64_t suspendedInFrame = 0;
    bool stopped = false;
};

namespace {

// Held by pointer, because promises keep the address of their run while the list grows.
std::vector<std::unique_ptr<SequenceRun>> runs;

}  // namespace

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, Time::now() + seconds};
}

Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, Time::unscaledNow() + seconds};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait WaitFixedUpdate() {
    return {Wait::Kind::Step};
}

Wait WaitEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Sequence::Suspension Sequence::promise_type::await_transform(const Wait& wait) {
    run->wait = wait;
    run->suspendedInFrame = Time::frame();
    // A condition that already holds lets the coroutine go on without suspending; a stopped run
    // suspends here and is not resumed.
    return {!run->stopped && wait.kind == Wait::Kind::Condition && wait.condition()};
}

Sequence::Transfer Sequence::promise_type::await_transform(const Sequence& inner) {
    if (run->stopped) return {std::noop_coroutine()};
    if (inner.handle && !inner.handle.done()) {
        inner.handle.promise().run = run;
        inner.handle.promise().caller = Handle::from_promise(*this);
        run->innermost = inner.handle;
    }
    // For an empty or finished inner sequence this is still the awaiting coroutine, which then
    // simply goes on.
    return {run->innermost};
}

Sequence::Transfer Sequence::promise_type::final_suspend() noexcept {
    // The root has no caller, so this leaves innermost null and the run counts as ended.
    run->innermost = caller;
    if (run->ended()) return {std::noop_coroutine()};
    return {caller};
}

bool RunningSequence::running() const {
    const auto* run = static_cast<SequenceRun*>(id.Resolve());
    return run && !run->ended();
}

void RunningSequence::Stop() {
    if (auto* run = static_cast<SequenceRun*>(id.Resolve())) run->stopped = true;
}

RunningSequence SequenceRunner::Start(Component& owner, Sequence sequence) {
    if (!sequence) return {};
    SequenceRun& run = *runs.emplace_back(std::make_unique<SequenceRun>(owner, std::move(sequence)));
    run.innermost.resume();
    return RunningSequence{run.refId()};
}

void SequenceRunner::StopAllOf(const Component& owner) {
    for (const auto& run : runs) {
        if (run->owner.get() == &owner) run->stopped = true;
    }
}

void SequenceRunner::Resume(Phase phase) {
    // By index: a sequence may start others, which wait for the next round.
    for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->ResumeIfDue(phase);
}

void SequenceRunner::Sweep() {
    std::erase_if(runs, [](const auto& run) { return run->ended(); });
}

}  // namespace nm
