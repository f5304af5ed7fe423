#pragma once

#include "engine/ui/pointer_target.h"
#include "engine/ui/sprite.h"

// Components that dress a button. Each goes on the button's own object.
namespace nm {

class Animator;
class Image;

// Wiggles and pulses, to draw the eye to a rewarded ad. The loop starts with the second time it is enabled.
class UIButtonAds : public UiComponent {
public:
    int strength = 6;
    float highlightDuration = 2;
    float rotateAngle = 10;
    float scaleExtra = 0.1f;

    void AnimHighlight();

private:
    void Start() override { hasStarted = true; }
    void OnEnable() override;
    void OnDisable() override;
    void Rest();
    Sequence Highlight();

    bool hasStarted = false;
    RunningSequence loop;
};

// Swaps a sprite while the pointer is over the element.
class CustomButtonTrigger : public PointerTarget {
public:
    CustomButtonTrigger(Image& buttonImage, Sprite activeSprite, Sprite deactiveSprite);

    Signal<> onPointerEnter, onPointerExit;

private:
    void OnEnable() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    Image& buttonImage;
    Sprite activeSprite;
    Sprite deactiveSprite;
};

// Plays an animator's state "isPressed" while the element is held, and afterwards the state that it was in.
class ButtonPressEffect : public PointerTarget {
public:
    Ref<Animator> animator;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    std::string restingState;
};

}  // namespace nm
