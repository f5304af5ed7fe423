/*
 * Covers its object with a clear Panel and changes only that panel's alpha, first killing any
 * tween on it, which would otherwise overwrite the new value.
 */
#include "engine/ui/fade_overlay.h"

#include "engine/tween/tweens.h"

namespace nm {

FadeOverlay::FadeOverlay(Color color) : sheet(gameObject().AddComponent<Panel>(PanelStyle{.top = color})) {
    sheet.SetAlpha(0);
}

void FadeOverlay::SetAlpha(float alpha) {
    Tweens::Kill(sheet);
    sheet.SetAlpha(alpha);
}

Tween FadeOverlay::FadeTo(float alpha, float seconds) {
    Tweens::Kill(sheet);
    return Tweens::Fade(*this, sheet, alpha, seconds).SetEase(Ease::Linear);
}

}  // namespace nm
