/*
 * Drives the looks of a button from its enabling and from pointer events: an endless highlight
 * loop, a sprite swap on hover, and an animator state while pressed. The highlight has a single
 * way back to rest, which runs both before a new loop and on disabling, so loops never overlap.
 */
#include "core/ui/button_effects.h"

#include "engine/scene/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace nm {
namespace {

Wait Until(Tween tween) {
    return WaitUntil([tween] { return !tween.playing(); });
}

}  // namespace

void UIButtonAds::OnEnable() {
    if (hasStarted) AnimHighlight();
}

void UIButtonAds::OnDisable() {
    Rest();
}

// Killing a punch halfway leaves the transform turned or scaled, so both are put back by hand
// after the loop and its tweens have ended.
void UIButtonAds::Rest() {
    loop.Stop();
    Tweens::KillOwnedBy(*this);
    transform().SetLocalScale(1);
    transform().SetLocalRotation(NoRotation);
}

void UIButtonAds::AnimHighlight() {
    Rest();
    loop = StartSequence(Highlight());
}

// One round lasts ten beats, 3 + 1 + 1 + 1 + 2 + 2, which is highlightDuration: with 2 seconds a
// beat is 0.2.
Sequence UIButtonAds::Highlight() {
    const float beat = highlightDuration / 10;
    const Vec3 turn{0, 0, rotateAngle};
    while (true) {
        co_await WaitSeconds(3 * beat);
        co_await Until(Tweens::PunchRotation(*this, transform(), turn, beat, strength / 2));
        co_await WaitSeconds(beat);
        co_await Until(Tweens::PunchRotation(*this, transform(), -turn, beat, strength / 2));
        co_await WaitSeconds(2 * beat);
        co_await Until(Tweens::PunchScale(*this, transform(), Vec3{scaleExtra}, 2 * beat, strength / 2));
    }
}

CustomButtonTrigger::CustomButtonTrigger(Image& buttonImage, Sprite activeSprite, Sprite deactiveSprite)
    : buttonImage(buttonImage), activeSprite(std::move(activeSprite)), deactiveSprite(std::move(deactiveSprite)) {}

void CustomButtonTrigger::OnEnable() {
    buttonImage.SetSprite(deactiveSprite);
}

void CustomButtonTrigger::OnPointerEnter() {
    buttonImage.SetSprite(activeSprite);
    onPointerEnter.Emit();
}

void CustomButtonTrigger::OnPointerExit() {
    buttonImage.SetSprite(deactiveSprite);
    onPointerExit.Emit();
}

void ButtonPressEffect::OnPointerDown(const PointerEvent&) {
    // A second press is ignored, or "isPressed" would be stored as the resting state and the
    // release would lead back to it.
    if (!animator || animator->state() == "isPressed") return;
    restingState = animator->state();
    animator->Play("isPressed");
}

void ButtonPressEffect::OnPointerUp(const PointerEvent&) {
    if (animator && !held()) animator->Play(restingState);
}

}  // namespace nm
