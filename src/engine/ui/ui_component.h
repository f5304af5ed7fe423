#pragma once

#include "engine/ui/rect_transform.h"

namespace nm {

// An element as it is on screen now, with all that it inherits from those above it.
struct ShownElement {
    RectTransform* element = nullptr;
    const Graphic* graphic = nullptr;  // null if it draws nothing
    Vec2 size{0};
    Affine toCanvas;
    Rect clip;       // in the canvas's space
    Affine squeeze;  // on top of toCanvas, for the picture only
    float alpha = 1;
    float brightness = 1;
    float saturation = 1;
    bool takesPointer = true;
    bool interactable = true;

    Rect rect() const { return {size * -0.5f, size * 0.5f}; }
    Rect bounds() const { return toCanvas.BoundsOf(rect()); }
};

// A component of an interface element. It gives its object a RectTransform if that has none.
class UiComponent : public Component {
public:
    RectTransform& rectTransform() const { return rect_; }

protected:
    UiComponent() : rect_(gameObject().GetOrAddComponent<RectTransform>()) { rect_.parts.emplace_back(this); }

private:
    friend class Canvas;

    // Changes how the element and everything under it is shown.
    virtual void Affect(ShownElement& /*shown*/) const {}

    RectTransform& rect_;
};

}  // namespace nm
