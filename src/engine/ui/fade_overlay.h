#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/panel.h"

namespace nm {

// A sheet of one colour over its area, clear to begin with. It lets presses through.
class FadeOverlay final : public UiComponent {
public:
    explicit FadeOverlay(Color color = Colors::Black);

    float alpha() const { return sheet.alpha(); }
    // Each ends the fade before it.
    void SetAlpha(float alpha);
    Tween FadeTo(float alpha, float seconds);

private:
    Panel& sheet;
};

}  // namespace nm
