#pragma once

#include "engine/base/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_component.h"

namespace nm {

class CanvasGroup;
class Sprite;
class UIAnimPopup;

enum class MoveDirection { ParentPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge, LeftScreenEdge };
enum class PopupAnim { None, SlideIn, SlideOut, FadeIn, FadeOut };

// The base of every screen and popup. It slides or fades in and out on unscaled time. While it moves it ignores Show
// and Hide, with their callbacks, and so its controls wait too.
class PopupBase : public UiComponent {
public:
    // If either of the two animations is a fade, both are.
    PopupAnim animationIn = PopupAnim::SlideIn;
    Ease easeIn = Ease::OutCubic;
    MoveDirection positionStart = MoveDirection::BottomScreenEdge;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0;

    PopupAnim animationOut = PopupAnim::SlideOut;
    Ease easeOut = Ease::InCubic;
    MoveDirection positionOut = MoveDirection::BottomScreenEdge;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0;

    // Stays up when another screen replaces the rest.
    bool IsStatic = false;
    Signal<> onShowStart, onShowCompleted, onHideStart, onHideCompleted;

    // For constructors: the two usual settings of the fields above.
    void UseFade();
    void UseSlide(MoveDirection edge) { positionStart = positionOut = edge; }

    void Show(Action actionOnShowStart = nullptr, Action actionOnShowCompleted = nullptr,
              Action actionOnHideCompleted = nullptr);
    void Hide(Action onCompleted = nullptr);
    // Plays the panel out, then runs `onPanelOut` as the hiding starts. The way out is one movement from its first
    // frame, so that a Show or Hide asked for on it is ignored as during any other, and the popup never sticks.
    void HideAfter(UIAnimPopup& panel, Action onPanelOut = nullptr);
    void SetShow() { Show(); }
    void SetHide() { Hide(); }

    // From the start of the way in to the end of the way out.
    bool isShow() const { return isShow_; }
    bool animating() const { return animating_; }

    // What the main camera sees; empty without one.
    static Sprite CaptureScreen();

protected:
    // An override calls this one.
    void OnDisable() override { isShow_ = false; }
    virtual void ShowStart() {}
    virtual void ShowCompleted() {}
    virtual void HideStart() {}

    // For subclasses, to mark a set-up that runs once.
    bool onInitComplete = false;

private:
    void Affect(ShownElement& shown) const override { shown.interactable &= !animating_; }
    // Null for a screen that slides.
    CanvasGroup* fadeGroup() const;
    Tween MoveTo(float alpha, Vec2 position, float duration);
    void FinishHiding(const Action& onCompleted);

    Action pendingHideAction;
    bool isShow_ = false;
    bool animating_ = false;
};

}  // namespace nm
