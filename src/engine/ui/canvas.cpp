/*
 * Lays out a tree of elements into a flat list in drawing order. Visit goes down from the canvas,
 * handing each child a copy of what its parent came to, so fades, clips and maps add up along the
 * way and never leak to siblings. VisitAtRest does the same for one branch, but ignores what hides
 * it. Both write layout into the elements as they go, though the calls that start them are const.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace nm {
namespace {

// Whether the element is `above` or lies under it.
bool IsWithin(const RectTransform& element, const RectTransform& above) {
    for (const RectTransform* at = &element; at; at = at->parent()) {
        if (at == &above) return true;
    }
    return false;
}

}  // namespace

std::vector<Canvas*> Canvas::all() {
    std::vector<Canvas*> canvases = Roster<Canvas>::all();
    // Stable, so canvases of equal order keep the roster's order and do not swap between frames.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::OnEnable() {
    Roster<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::Remove(*this);
}

float Canvas::pixelsPerUnit() const {
    // At least one pixel, since size() divides by the result. On a 2400 by 1080 screen the ratios
    // are 1.25 and 1: matching the width gives 1.25, the height 1, and 0.5 their geometric mean,
    // about 1.118.
    const Vec2 ratio = glm::max(Vec2{Screen::size()}, 1.f) / referenceSize;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    return Vec2{Screen::size()} / pixelsPerUnit();
}

Affine Canvas::toScreen() const {
    // The canvas has its origin in the middle, the screen at its bottom left.
    return Affine::Translation(Vec2{Screen::size()} * 0.5f) * Affine::Scaling(pixelsPerUnit());
}

std::vector<ShownElement> Canvas::Flatten() const {
    ShownElement top;
    top.element = &rectTransform();
    top.size = size();
    top.clip = top.rect();
    std::vector<ShownElement> list;
    Visit(top, list);
    return list;
}

std::vector<ShownElement> Canvas::FlattenAtRest(const RectTransform& root) const {
    ShownElement top;
    top.element = &rectTransform();
    top.size = size();
    top.clip = top.rect();
    std::vector<ShownElement> list;
    VisitAtRest(top, root, list);
    return list;
}

void Canvas::Visit(ShownElement shown, std::vector<ShownElement>& list) {
    const RectTransform& element = *shown.element;
    // Before the test below, since a part such as CanvasGroup may bring alpha to 0.
    for (const Ref<UiComponent>& part : element.parts) {
        if (part && part->enabled()) part->Affect(shown);
    }
    // Drops everything under it too. A flat map could not be undone by hit testing either.
    if (shown.alpha <= 0 || shown.toCanvas.flat()) return;
    shown.graphic = element.graphic && element.graphic->enabled() ? element.graphic.get() : nullptr;
    // Listed even without a graphic, because it may still stop presses. Parents come before
    // children, so hit testing reads the list backwards.
    list.push_back(shown);

    // Only after the push: an element clips its children, not itself.
    if (element.clipsChildren) shown.clip = shown.clip.Intersection(shown.bounds());
    if (element.group) element.group->Arrange(shown.size);
    for (const GameObject* object : element.gameObject().children()) {
        RectTransform* child = object->activeSelf() ? RectTransform::Of(*object) : nullptr;
        if (!child) continue;
        // Without a group here, a slot left from an earlier layout must not place the child.
        if (!element.group) child->inSlot = false;
        const RectTransform::Placement placed = child->PlaceIn(child->AreaIn(shown.size));
        ShownElement next = shown;
        next.element = child;
        next.size = placed.size;
        next.toCanvas = shown.toCanvas * placed.map;
        Visit(next, list);
    }
}

// As Visit, down the way to `root` and then everything under it, keeping only what lies under it.
void Canvas::VisitAtRest(ShownElement shown, const RectTransform& root, std::vector<ShownElement>& list) {
    const RectTransform& element = *shown.element;
    for (const Ref<UiComponent>& part : element.parts) {
        if (part && part->enabled()) part->Affect(shown);
    }
    // After the parts, to undo their fades. For the same reason neither inactive objects nor
    // disabled graphics are skipped here, and clipsChildren is not applied.
    shown.alpha = 1;
    const bool within = IsWithin(element, root);
    shown.graphic = within && element.graphic ? element.graphic.get() : nullptr;
    if (shown.graphic) list.push_back(shown);

    if (element.group) element.group->Arrange(shown.size);
    for (const GameObject* object : element.gameObject().children()) {
        RectTransform* child = RectTransform::Of(*object);
        // Above the root it follows only the one child that leads there. Those ancestors are still
        // laid out, as the root's size and place depend on them.
        if (!child || !(within || IsWithin(root, *child))) continue;
        RectTransform::Placement placed = child->PlaceIn(child->AreaIn(shown.size));
        // Shrunk to nothing, as a hidden popup is: it rests at full size.
        if (placed.map.flat()) placed.map = Affine::Translation(placed.map.origin);
        ShownElement next = shown;
        next.element = child;
        next.size = placed.size;
        next.toCanvas = shown.toCanvas * placed.map;
        VisitAtRest(next, root, list);
    }
}

}  // namespace nm
