/*
 * Writes a rectangle's anchors, pivot, offsets and content flag along one axis and leaves the
 * other axis alone. Pin, Stretch and SetLength all end in SetOffsets. SetLength goes through Fit
 * first, and Fit goes through Pin while the axis still stretches.
 */
#include "core/ui/kit/widget.h"

namespace nm::Placing {
namespace {

void SetOffsets(RectTransform& rect, UiAxis axis, float position, float sizeDelta) {
    Vec2 positions = rect.anchoredPosition();
    Vec2 sizes = rect.sizeDelta();
    positions[axis] = position;
    sizes[axis] = sizeDelta;
    rect.SetAnchoredPosition(positions);
    rect.SetSizeDelta(sizes);
}

}  // namespace

void Pin(RectTransform& rect, UiAxis axis, float side, float distance) {
    // A stretched axis holds its size as a difference from the parent, which is no length of its
    // own, so the content decides it from here on. Asked before the anchors become equal.
    if (rect.stretches(axis)) rect.fitsContent[axis] = true;
    rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis] = side;
    SetOffsets(rect, axis, side == 1 ? -distance : distance, rect.sizeDelta()[axis]);
}

void Stretch(RectTransform& rect, UiAxis axis, float lowInset, float highInset) {
    rect.anchorMin[axis] = 0;
    rect.anchorMax[axis] = 1;
    rect.pivot[axis] = 0.5f;
    rect.fitsContent[axis] = false;
    // Insets 10 and 30 in a parent 200 wide give a width of 200 - 40 = 160, centred 10 left of the
    // middle: from 10 to 170.
    SetOffsets(rect, axis, (lowInset - highInset) / 2, -lowInset - highInset);
}

void Fit(RectTransform& rect, UiAxis axis) {
    if (rect.stretches(axis)) Pin(rect, axis, 0.5f, 0);
    rect.fitsContent[axis] = true;
}

void SetLength(RectTransform& rect, UiAxis axis, float length) {
    Fit(rect, axis);
    // Fit has just set this flag; left on, it would let the content decide instead of `length`.
    rect.fitsContent[axis] = false;
    SetOffsets(rect, axis, rect.anchoredPosition()[axis], length);
}

void Flex(RectTransform& rect, float shares) {
    const LayoutGroup* group = rect.gameObject().parent()->GetComponent<LayoutGroup>();
    // The parent's kind is read once, here, so the parent has to be made a column before its
    // children flex. A row, a grid or no group gives Horizontal.
    Stretch(rect, group && group->settings.kind == LayoutSettings::Kind::Column ? Vertical : Horizontal, 0, 0);
    rect.flex = shares;
}

LayoutSettings& Layout(RectTransform& rect) {
    return rect.gameObject().GetOrAddComponent<LayoutGroup>().settings;
}

void SetLayout(RectTransform& rect, LayoutSettings::Kind kind, float gap, Justify justify) {
    LayoutSettings& settings = Layout(rect);
    settings.kind = kind;
    settings.gap = gap;
    settings.justify = justify;
}

}  // namespace nm::Placing
