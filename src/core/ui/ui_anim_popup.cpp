/*
 * Opens and closes a popup with parallel tweens on the content, the background images and the
 * listed elements. Enabling it applies the closed state through PreAnimIn even when nothing plays,
 * and Animate serves both directions. The caller's action hangs on the content's fade alone, so
 * delayed elements may still be fading in when it runs.
 */
#include "core/ui/ui_anim_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace nm {
namespace {

constexpr float BlurAlpha = 0.84f;

template <class Target>
void Clear(Target* target) {
    if (!target) return;
    // A fade still running would raise the alpha again after it is cleared.
    Tweens::Kill(*target);
    target->SetAlpha(0);
}

}  // namespace

UIAnimPopup::UIAnimPopup(GameObject* object)
    : content((object ? *object : gameObject()).GetOrAddComponent<CanvasGroup>()),
      originPos(content.transform().localPosition()) {}

void UIAnimPopup::OnEnable() {
    PreAnimIn();
    if (playonEnable) AnimIn();
}

void UIAnimPopup::OnDisable() {
    Tweens::Complete(content.transform());
    for (CanvasGroup* element : listElement) Clear(element);
}

void UIAnimPopup::PreAnimIn() {
    Tweens::Complete(content.transform());
    Tweens::Complete(content);
    for (Graphic* image : {bgImage, flashImage, bgBlur}) Clear(image);
    for (CanvasGroup* element : listElement) Clear(element);
    content.transform().SetLocalPosition({originPos + offsetIn, 0});
    content.SetAlpha(0);
}

void UIAnimPopup::AnimIn(Action onShowComplete) {
    Animate(true, std::move(onShowComplete));
}

void UIAnimPopup::AnimOut(Action onHideComplete) {
    Animate(false, std::move(onHideComplete));
}

void UIAnimPopup::Animate(bool opening, Action onComplete) {
    const float alpha = opening ? 1 : 0;
    content.interactable = opening;
    // Two yoyo loops rise to maxOpFlash and fall back, on closing as well as on opening.
    if (flashImage) Tweens::Fade(*this, *flashImage, maxOpFlash, timeFlash).SetLoops(2, LoopType::Yoyo);
    if (bgImage) Tweens::Fade(*this, *bgImage, alpha, timeAnim).SetEase(easeAnim);
    if (bgBlur) Tweens::Fade(*this, *bgBlur, alpha * BlurAlpha, timeAnim).SetEase(easeAnim);

    // It passes through instead of turning back: with originPos (0, 0) and offsetIn (0, 50), it
    // enters from (0, 50) and leaves towards (0, -50).
    const Vec2 position = opening ? originPos : originPos - offsetIn;
    Tweens::LocalMove(*this, content.transform(), {position, 0}, timeAnim).SetEase(easeAnim);
    Tweens::Fade(*this, content, alpha, timeAnim).SetEase(easeAnim).OnComplete(std::move(onComplete));
    for (CanvasGroup* element : listElement) {
        // Closing may come while a delayed fade in is still waiting, which would bring the element
        // back.
        Tweens::Kill(*element);
        Tweens::Fade(*this, *element, alpha, timeAnim).SetDelay(opening ? timeDelay : 0);
    }
}

}  // namespace nm
