/*
 * Finds the topmost element under a point by walking canvases, and the elements of each, from last
 * drawn to first. The first that blocks the pointer ends the search, even if it has no receiver or
 * is not interactable.
 */
#include "engine/ui/hit_test.h"

#include <ranges>

#include "engine/ui/pointer_target.h"

namespace nm {

bool Covers(const ShownElement& shown, Vec2 canvasPoint) {
    // The clip is tested in canvas space, the rectangle in the element's own, so turned elements
    // are hit exactly.
    return shown.clip.Contains(canvasPoint) && shown.rect().Contains(shown.toCanvas.Unmap(canvasPoint));
}

UiHit HitTestUi(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::all();
    for (Canvas* canvas : canvases | std::views::reverse) {
        const Vec2 point = canvas->toScreen().Unmap(screenPoint);
        const std::vector<ShownElement> elements = canvas->Flatten();
        for (const ShownElement& shown : elements | std::views::reverse) {
            if (!shown.element->blocksPointer || !shown.takesPointer || !Covers(shown, point)) continue;
            const auto* target = shown.element->gameObject().GetComponentInParent<PointerTarget>();
            return {canvas, shown.element, target ? &target->gameObject() : nullptr, shown.interactable};
        }
    }
    return {};
}

}  // namespace nm
