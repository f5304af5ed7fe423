/*
 * Moves and scales an element with one tween per movement, targeted at its rectTransform so that a
 * later call can end it there. PreAnimIn has to run before AnimIn, which starts from wherever the
 * element stands when it is called, not when its delay is over.
 */
#include "core/ui/ui_anim.h"

#include "engine/tween/tweens.h"

namespace nm {

void UIAnimEntrance::OnEnable() {
    if (!playonEnable) return;
    PreAnimIn();
    AnimIn();
}

void UIAnimEntrance::OnDisable() {
    Tweens::Complete(rectTransform());
}

void UIAnimEntrance::PreAnimIn() {
    Tweens::Complete(rectTransform());
    Place(originPos + offsetIn);
    SetPresence(0);
}

void UIAnimEntrance::AnimIn(Action onComplete) {
    const auto step = [this, start = Vec2{transform().localPosition()}](float value) {
        SetPresence(value);
        Place(Lerp(start, originPos, value));
    };
    const auto finish = [this, onComplete] {
        Call(onComplete);
        _OnShowCompleted();
    };
    Tweens::Value(*this, 0, 1, timeIn, step)
        .SetDelay(delayIn)
        .SetEase(easeIn)
        .SetTarget(rectTransform())
        .OnComplete(finish);
}

// A hide that is under way ends first, or its end would switch the element off again.
void UIAnimBase::Show(Action onComplete) {
    Tweens::Complete(rectTransform());
    SetActive(true);
    PreAnimIn();
    AnimIn(std::move(onComplete));
}

void UIAnimBase::Hide(Action onComplete) {
    // Killed, not completed, so that the way out starts from where an interrupted way in had got
    // to.
    Tweens::Kill(rectTransform());
    const auto step = [this, start = Vec2{transform().localPosition()}](float value) {
        SetPresence(value);
        // The value runs from 1 down to 0: with originPos + offsetOut at (100, 0) and start at (0,
        // 0), 0.25 gives (75, 0).
        Place(Lerp(originPos + offsetOut, start, value));
    };
    const auto finish = [this, onComplete] {
        Call(onComplete);
        _OnHideCompleted();
        // Comes last, so that both callbacks run before the element is switched off.
        SetActive(false);
    };
    Tweens::Value(*this, 1, 0, timeOut, step)
        .SetDelay(delayOut)
        .SetEase(easeOut)
        .SetTarget(rectTransform())
        .OnComplete(finish);
}

void UIAnimContent::AnimOut(Action onHideComplete) {
    const auto step = [this](float value) {
        transform().SetLocalScale(1 - value);
        // Clamped, so an ease that overshoots cannot carry it past the offset.
        Place(originPos + offsetIn * Clamp01(value));
    };
    Tweens::Value(*this, 0, 1, timeIn, step)
        .SetDelay(delayIn)
        .SetEase(easeIn)
        .SetTarget(rectTransform())
        .OnComplete(std::move(onHideComplete));
}

}  // namespace nm
