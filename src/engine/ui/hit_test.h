#pragma once

#include "engine/ui/canvas.h"

namespace nm {

// What a press would land on.
struct UiHit {
    Canvas* canvas = nullptr;
    RectTransform* element = nullptr;
    GameObject* receiver = nullptr;  // the nearest object with a PointerTarget, if any
    bool interactable = false;       // as far as the groups above it go

    explicit operator bool() const { return element != nullptr; }
};

// The point is in pixels from the bottom left of the screen.
UiHit HitTestUi(Vec2 screenPoint);

// Whether a point of the canvas is on the element, and not clipped away.
bool Covers(const ShownElement& shown, Vec2 canvasPoint);

}  // namespace nm
