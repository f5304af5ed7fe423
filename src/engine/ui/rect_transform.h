#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/affine.h"

namespace nm {

class Graphic;
class LayoutGroup;
class UiComponent;

// Indexes a Vec2.
enum UiAxis { Horizontal, Vertical };

// The rectangle of an interface element, in canvas units with y up. It hangs in an area: its parent's rectangle, or
// the slot that the parent's LayoutGroup gives it. A new one fills that area. The Transform then scales and turns it,
// and its local position is a further offset, free for animations.
//
// An element's own space has its origin at the middle of the rectangle, and so has the canvas's.
class RectTransform final : public Component {
public:
    // Shares of the area. Where the two differ, the element stretches with it.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    // The point of the rectangle that anchoredPosition places, and the one that it scales and turns about.
    Vec2 pivot{0.5f};
    Vec2 turnCenter{0.5f};
    // By axis: as long as its text or its group's children, whatever sizeDelta says.
    glm::bvec2 fitsContent{false};

    // In a row or column, a stretched element takes this many shares of the room that is left.
    float flex = 1;
    bool ignoresLayout = false;
    bool clipsChildren = false;
    // Presses end here, and do not reach what is drawn under it.
    bool blocksPointer = false;
    // A message over the screens, which must hide none of their texts or controls (see UiInspection).
    bool isNotice = false;

    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    // The size beyond the span of the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
    bool stretches(UiAxis axis) const { return anchorMin[axis] != anchorMax[axis]; }

    // These lay out what they depend on, so they are always current, on hidden elements too.
    Vec2 size() const;
    Affine toParent() const;
    Affine toCanvas() const;
    Rect canvasBounds() const;
    Vec2 canvasPosition() const { return toCanvas().origin; }
    // Changes anchoredPosition so that the element's middle is at that point of the canvas.
    void SetCanvasPosition(Vec2 point);
    bool Contains(Vec2 canvasPoint) const;

    // Null at the top of a canvas.
    RectTransform* parent() const;
    // The element of an object, or null.
    static RectTransform* Of(const GameObject& object);

    // For the engine: one step of the layout, given the area in the parent's space.
    struct Placement {
        Vec2 size{0};
        Affine map;  // from the element's space
    };
    Placement PlaceIn(const Rect& area) const;
    float LengthIn(UiAxis axis, Vec2 areaSize) const;
    Rect AreaIn(Vec2 parentSize) const;

private:
    friend class Canvas;
    friend class Graphic;
    friend class LayoutGroup;
    friend class UiComponent;

    void CopyTo(GameObject& copy) const override;
    // The size, and the map to the canvas.
    Placement Resolve() const;
    Placement PlaceUnder(const RectTransform& above, Vec2 aboveSize) const;
    float ContentLength(UiAxis axis, float width) const;

    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    std::vector<Ref<UiComponent>> parts;
    Ref<Graphic> graphic;
    Ref<LayoutGroup> group;
    mutable bool inSlot = false;  // both set by the parent's group
    mutable Rect slot;
};

}  // namespace nm
