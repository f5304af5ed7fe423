#pragma once

#include <string>

#include "engine/base/action.h"
#include "engine/base/curve.h"
#include "engine/base/ref.h"
#include "engine/tween/ease.h"

namespace nm {

struct TweenState;

enum class TweenClock { Unscaled, Scaled, Step };
enum class LoopType { Restart, Yoyo };
enum class Callbacks { Run, Skip };

// A handle to an animation made by Tweens; harmless once that has ended. It starts with the next round of tweens,
// eases out-quad on unscaled time unless told otherwise, and ends with its owner or its target.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(RefId id) : id(id) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(TweenClock clock) const;
    // The id and the target are what Tweens::Kill and Tweens::Complete go by.
    Tween SetId(std::string name) const;
    Tween SetTarget(const Referable& target) const;

    // After the delay, before the start value is read.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // For Tweens::Timeline, which takes the given tween over. Append plays it after everything so far; Join plays it
    // together with what was appended last.
    Tween Append(Tween tween) const;
    Tween Join(Tween tween) const;
    Tween Insert(float time, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool playing() const;
    // Stops it where it is.
    void Kill() const;
    // Jumps to the end. One that loops for ever is killed.
    void Complete(Callbacks callbacks = Callbacks::Run) const;

private:
    TweenState* state() const;
    template <class Field, class Value>
    Tween With(Field TweenState::*field, Value&& value) const;

    RefId id;
};

}  // namespace nm
