/*
 * Works out an element's size and its map to canvas space on demand: Resolve climbs to the root,
 * then places each element within its parent on the way back. Neither is kept, so a query repeats
 * the climb and has the layout groups on the way arrange their children again. An element's own
 * space has its origin in the middle of its rectangle, which is why areas run from minus half to
 * plus half the size.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace nm {

RectTransform* RectTransform::Of(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::parent() const {
    return gameObject().parent() ? Of(*gameObject().parent()) : nullptr;
}

Vec2 RectTransform::size() const {
    return Resolve().size;
}

Affine RectTransform::toParent() const {
    return parent() ? PlaceUnder(*parent(), parent()->size()).map : Affine{};
}

Affine RectTransform::toCanvas() const {
    return Resolve().map;
}

Rect RectTransform::canvasBounds() const {
    const Placement placed = Resolve();
    return placed.map.BoundsOf({placed.size * -0.5f, placed.size * 0.5f});
}

void RectTransform::SetCanvasPosition(Vec2 point) {
    const Affine above = parent() ? parent()->toCanvas() : Affine{};
    // The difference is taken in the parent's space, where anchoredPosition_ counts: under a
    // parent scaled by 2, a move of 10 canvas units adds 5.
    anchoredPosition_ += above.Unmap(point) - above.Unmap(canvasPosition());
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
    const Placement placed = Resolve();
    const Rect own{placed.size * -0.5f, placed.size * 0.5f};
    // A flat map, as from a scale of zero, has no inverse, so this is tested before Unmap.
    return !placed.map.flat() && own.Contains(placed.map.Unmap(canvasPoint));
}

RectTransform::Placement RectTransform::Resolve() const {
    const RectTransform* above = parent();
    if (!above) {
        const Canvas* canvas = GetComponent<Canvas>();
        // A root with a canvas takes the canvas's size and ignores its own anchors, turn and
        // scale.
        return canvas ? Placement{canvas->size(), {}} : PlaceIn({});
    }
    const Placement outer = above->Resolve();
    const Placement own = PlaceUnder(*above, outer.size);
    return {own.size, outer.map * own.map};
}

RectTransform::Placement RectTransform::PlaceUnder(const RectTransform& above, Vec2 aboveSize) const {
    // Cleared before the group arranges, so that a slot from an earlier arrangement doesn't
    // linger.
    inSlot = false;
    if (above.group) above.group->Arrange(aboveSize);
    return PlaceIn(AreaIn(aboveSize));
}

Rect RectTransform::AreaIn(Vec2 parentSize) const {
    return inSlot ? slot : Rect{parentSize * -0.5f, parentSize * 0.5f};
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& area) const {
    const Vec2 size{LengthIn(Horizontal, area.size()), LengthIn(Vertical, area.size())};
    // In an area from -200 to 200, anchors 0.25 and 0.75 with pivot 0 give -100; with pivot 0.5
    // they give 0.
    const Vec2 anchor = area.min + area.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    const Vec2 middle = anchor + anchoredPosition_ + (0.5f - pivot) * size + Vec2{transform().localPosition()};

    // Seen straight on, a turn about the vertical axis narrows the element.
    const Quat& rotation = transform().localRotation();
    const Vec3& scale = transform().localScale();
    Affine map{Vec2{rotation * Axis::Right} * scale.x, Vec2{rotation * Axis::Up} * scale.y, {}};
    const Vec2 center = (turnCenter - 0.5f) * size;
    // Chosen so that the map leaves the turn center where it would be without turn or scale.
    map.origin = middle + center - map.Direction(center);
    return {size, map};
}

float RectTransform::LengthIn(UiAxis axis, Vec2 areaSize) const {
    // Anchors 0 and 1 in a width of 400 with a sizeDelta_ of -40 give 360.
    if (!fitsContent[axis]) return std::max(0.f, areaSize[axis] * (anchorMax - anchorMin)[axis] + sizeDelta_[axis]);
    // Height follows from width, as with wrapped text, so the width must never ask for the height.
    if (axis == Vertical) return ContentLength(Vertical, LengthIn(Horizontal, areaSize));
    const float width = ContentLength(Horizontal, 0);
    return inSlot ? std::min(width, areaSize.x) : width;
}

float RectTransform::ContentLength(UiAxis axis, float width) const {
    if (group) return group->ContentLength(axis, width);
    return graphic ? graphic->ContentLength(axis, width) : 0;
}

void RectTransform::CopyTo(GameObject& copy) const {
    RectTransform& twin = copy.GetOrAddComponent<RectTransform>();
    twin.anchorMin = anchorMin;
    twin.anchorMax = anchorMax;
    twin.pivot = pivot;
    twin.turnCenter = turnCenter;
    twin.fitsContent = fitsContent;
    twin.flex = flex;
    twin.ignoresLayout = ignoresLayout;
    twin.clipsChildren = clipsChildren;
    twin.anchoredPosition_ = anchoredPosition_;
    // The slot is not copied, since the twin's own placement settles it.
    twin.sizeDelta_ = sizeDelta_;
}

}  // namespace nm
