/*
 * Sets the canvas's match to 0 below 16:9, and otherwise to the value found at construction.
 */
#include "core/ui/canvas_scale.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace nm {

CanvasScale::CanvasScale() : canvas(gameObject().GetOrAddComponent<Canvas>()), wideMatch(canvas.matchWidthOrHeight) {}

void CanvasScale::Update() {
    canvas.matchWidthOrHeight = Screen::aspect() < 16.f / 9 ? 0 : wideMatch;
}

}  // namespace nm
