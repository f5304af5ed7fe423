#pragma once

#include "engine/base/action.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_component.h"

namespace nm {

class CanvasGroup;

// Opens and closes a popup's panel over its dimmed background. It switches nothing off: the screen hides itself.
class UIAnimPopup : public UiComponent {
public:
    // The content is its own object unless given.
    UIAnimPopup() : UIAnimPopup(nullptr) {}
    explicit UIAnimPopup(GameObject* content);

    bool playonEnable = false;
    // All optional, and parts of the same screen. The elements fade in after the content.
    std::vector<CanvasGroup*> listElement;
    Graphic* bgBlur = nullptr;
    Graphic* flashImage = nullptr;
    Graphic* bgImage = nullptr;

    Ease easeAnim = Ease::Linear;
    float maxOpFlash = 0.05f;
    Vec2 offsetIn{1, 1};
    float timeAnim = 0.15f;
    float timeFlash = 0.075f;
    float timeDelay = 0.15f;

    void PreAnimIn();
    void AnimIn(Action onShowComplete = nullptr);
    // The content takes no more presses from here on.
    void AnimOut(Action onHideComplete = nullptr);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(bool opening, Action onComplete);

    CanvasGroup& content;
    const Vec2 originPos;
};

}  // namespace nm
