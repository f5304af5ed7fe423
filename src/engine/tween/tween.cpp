/*
 * Turns calls on a handle into writes to the TweenState that its id resolves to. The setters go
 * through With, which writes nothing once the tween is dead and returns the handle, so that calls
 * can be chained. Append, Join and the two shorthands for delays all end in Insert, which ties a
 * part to its timeline and stretches the timeline's duration.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace nm {

TweenState* Tween::state() const {
    auto* tween = static_cast<TweenState*>(id.Resolve());
    // A tween that has ended counts as gone here, even while Tweens::Sweep has yet to free it.
    return tween && tween->alive() ? tween : nullptr;
}

template <class Field, class Value>
Tween Tween::With(Field TweenState::*field, Value&& value) const {
    if (TweenState* tween = state()) tween->*field = std::forward<Value>(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}

Tween Tween::SetEase(Curve curve) const {
    return With(&TweenState::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A negative count loops for ever, and 0 plays once like 1.
    return With(&TweenState::loops, count < 0 ? Forever : std::max(count, 1)).With(&TweenState::loopType, type);
}

Tween Tween::SetClock(TweenClock clock) const {
    return With(&TweenState::clock, clock);
}

Tween Tween::SetId(std::string name) const {
    return With(&TweenState::id, std::move(name));
}

Tween Tween::SetTarget(const Referable& target) const {
    return With(&TweenState::target, Ref<const Referable>{target});
}

Tween Tween::OnStart(Action action) const {
    return With(&TweenState::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return With(&TweenState::onUpdate, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(&TweenState::onComplete, std::move(action));
}

Tween Tween::Insert(float time, Tween tween) const {
    TweenState* timeline = state();
    TweenState* part = tween.state();
    if (!timeline || !part) return *this;
    // An endless part has an infinite span, which would make the timeline's duration infinite too.
    if (part->loops == Forever) part->loops = 1;
    part->timeline = Ref{timeline};
    timeline->parts.push_back({part, time});
    // The span is taken as it is now: a part of 2 seconds with 2 loops, inserted at 3, makes the
    // timeline last at least 7. A delay or loops set on the part later do not stretch it.
    return With(&TweenState::duration, std::max(timeline->duration, time + part->span()));
}

Tween Tween::Append(Tween tween) const {
    // The present end of the timeline becomes the time at which this tween and later joined ones
    // begin.
    return state() ? With(&TweenState::lastAppended, state()->duration).Join(tween) : *this;
}

Tween Tween::Join(Tween tween) const {
    return state() ? Insert(state()->lastAppended, tween) : *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return state() ? Append(Tweens::Delay(*state()->owner, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(Action action) const {
    return state() ? Append(Tweens::Delay(*state()->owner, 0, std::move(action))) : *this;
}

bool Tween::playing() const {
    return state() != nullptr;
}

void Tween::Kill() const {
    With(&TweenState::ended, true);
}

void Tween::Complete(Callbacks callbacks) const {
    TweenState* tween = state();
    // An endless tween has no end to seek, so it goes straight on to Kill.
    if (tween && tween->loops != Forever) tween->Seek(tween->span(), callbacks);
    // Completed from its own update callback, it is already at the end and about to report that.
    if (tween && (!tween->atEnd || callbacks == Callbacks::Skip)) Kill();
}

}  // namespace nm
