#pragma once

#include "engine/ui/ui_component.h"

namespace nm {

// Fades or switches off an element with everything under it. At alpha 0 it takes no presses either.
class CanvasGroup final : public UiComponent {
public:
    // When false, its controls still stop presses, but do nothing.
    bool interactable = true;
    // When false, presses go through it.
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

private:
    void Affect(ShownElement& shown) const override {
        shown.alpha *= Clamp01(alpha_);
        shown.interactable &= interactable;
        shown.takesPointer &= blocksRaycasts;
    }
    void CopyTo(GameObject& copy) const override { copy.AddComponent<CanvasGroup>().SetAlpha(alpha_); }

    float alpha_ = 1;
};

}  // namespace nm
