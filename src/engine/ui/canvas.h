#pragma once

#include "engine/ui/ui_component.h"

namespace nm {

// The top of a tree of elements. It covers the screen, and scales its units to the screen's pixels.
class Canvas final : public UiComponent {
public:
    Vec2 referenceSize{1920, 1080};
    // 0 keeps the reference width on every screen, 1 the reference height.
    float matchWidthOrHeight = 1;
    // Higher is drawn later.
    int sortingOrder = 0;

    // The enabled canvases, bottom first.
    static std::vector<Canvas*> all();

    float pixelsPerUnit() const;
    Vec2 size() const;
    // From the canvas's space to pixels from the bottom left of the screen.
    Affine toScreen() const;

    // Lays out what is active and not faded away, in drawing order. Nothing is kept between calls, so a canvas costs
    // nothing while it is neither drawn nor pressed.
    std::vector<ShownElement> Flatten() const;
    // Lays out an element of this canvas and all under it as if they were shown at rest: active, opaque, and at full
    // size where they are shrunk away.
    std::vector<ShownElement> FlattenAtRest(const RectTransform& root) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    static void Visit(ShownElement shown, std::vector<ShownElement>& list);
    static void VisitAtRest(ShownElement shown, const RectTransform& root, std::vector<ShownElement>& list);
};

}  // namespace nm
