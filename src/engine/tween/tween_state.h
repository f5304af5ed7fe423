#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace nm {

// What stands behind a Tween handle.
struct TweenState : Referable {
    // A tween inside a timeline, and when it begins there.
    struct Part {
        Ref<TweenState> tween;
        float begin;
    };

    // Whether it can still play: not ended, and its owner, target and timeline are there.
    bool alive() const;
    // From its creation to its end, delay and loops included.
    float span() const;
    // Poses it for a time since its creation.
    void Seek(float time, Callbacks callbacks);

    Ref<const Referable> owner;
    std::optional<Ref<const Referable>> target;
    std::optional<Ref<TweenState>> timeline;
    std::string id;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    TweenClock clock = TweenClock::Unscaled;

    Action readStart;
    std::function<void(float)> apply;
    Action onStart;
    Action onUpdate;
    Action onComplete;

    std::vector<Part> parts;
    float lastAppended = 0;

    float elapsed = 0;
    int cycle = 0;
    bool started = false;
    bool atEnd = false;
    bool ended = false;

private:
    void PoseCycle(float progress, Callbacks callbacks);
    void RewindParts();
};

}  // namespace nm
