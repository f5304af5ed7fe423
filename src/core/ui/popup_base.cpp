/*
 * Runs a screen's way in and way out, each as one tween from MoveTo, which either fades the canvas
 * group or slides the rectangle. `animating_` is the lock between them: Show, Hide and HideAfter
 * take it on entry, and the end of the movement gives it back after the callbacks have run.
 * `isShow_` turns true when the way in starts, and false in FinishHiding before its callbacks.
 */
#include "core/ui/popup_base.h"

#include "core/ui/screen_stack.h"
#include "core/ui/ui_anim_popup.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite.h"

namespace nm {

void PopupBase::UseFade() {
    animationIn = PopupAnim::FadeIn;
    animationOut = PopupAnim::FadeOut;
    positionStart = positionOut = MoveDirection::ParentPosition;
}

CanvasGroup* PopupBase::fadeGroup() const {
    const bool fades = animationIn == PopupAnim::FadeIn || animationOut == PopupAnim::FadeOut;
    return fades ? &gameObject().GetOrAddComponent<CanvasGroup>() : nullptr;
}

Tween PopupBase::MoveTo(float alpha, Vec2 position, float duration) {
    // A fade leaves `position` unused, so a fading screen stays where Show put it; a slide leaves
    // `alpha` unused.
    if (CanvasGroup* group = fadeGroup()) {
        Tweens::Complete(*group);
        return Tweens::Fade(*this, *group, alpha, duration);
    }
    Tweens::Complete(rectTransform());
    return Tweens::AnchoredMove(*this, rectTransform(), position, duration);
}

void PopupBase::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action actionOnHideCompleted) {
    if (std::exchange(animating_, true)) return;
    ScreenStack::Register(*this);
    // Cleared before the object becomes active, so that it does not flash up at full strength
    // ahead of the fade, for instance during `timeDelayIn`.
    if (CanvasGroup* group = fadeGroup()) group->SetAlpha(0);
    gameObject().SetAsLastSibling();
    SetActive(true);
    Tweens::Complete(rectTransform());
    rectTransform().SetAnchoredPosition(ScreenStack::GetPosBy(rectTransform(), positionStart));

    const auto start = [this, actionOnShowStart] {
        isShow_ = true;
        Call(actionOnShowStart);
        onShowStart.Emit();
        ShowStart();
    };
    const auto complete = [this, actionOnShowCompleted] {
        Call(actionOnShowCompleted);
        onShowCompleted.Emit();
        ShowCompleted();
        // Released last: a Hide called from one of the callbacks above is still ignored.
        animating_ = false;
    };
    MoveTo(1, Vec2{0}, timeAnimationIn).SetDelay(timeDelayIn).SetEase(easeIn).OnStart(start).OnComplete(complete);
    // Kept for FinishHiding, whichever call does the hiding. The next Show that is accepted
    // replaces it, even with nothing.
    pendingHideAction = std::move(actionOnHideCompleted);
}

void PopupBase::Hide(Action onCompleted) {
    if (std::exchange(animating_, true)) return;
    onHideStart.Emit();
    MoveTo(0, ScreenStack::GetPosBy(rectTransform(), positionOut), timeAnimationOut)
        .SetDelay(timeDelayOut)
        .SetEase(easeOut)
        .OnStart([this] { HideStart(); })
        .OnComplete([this, onCompleted] { FinishHiding(onCompleted); });
}

void PopupBase::HideAfter(UIAnimPopup& panel, Action onPanelOut) {
    if (std::exchange(animating_, true)) return;
    panel.AnimOut([this, onPanelOut] {
        // The lock was held while the panel moved; Hide would return at its own check if it were
        // not released first. Hide takes it again at once.
        animating_ = false;
        Hide();
        Call(onPanelOut);
    });
}

void PopupBase::FinishHiding(const Action& onCompleted) {
    isShow_ = false;
    // Emptied before it runs, so one showing's action runs once.
    Call(std::exchange(pendingHideAction, nullptr));
    onHideCompleted.Emit();
    Call(onCompleted);
    // Still locked during the callbacks, so a Show of this same popup from one of them is ignored
    // instead of being cut off by the deactivation below.
    animating_ = false;
    SetActive(false);
}

Sprite PopupBase::CaptureScreen() {
    if (!Camera::main()) return {};
    return std::make_shared<Texture>(Renderer::Capture(*Camera::main(), Screen::size()),
                                     TextureSettings{.mipmaps = false});
}

}  // namespace nm
