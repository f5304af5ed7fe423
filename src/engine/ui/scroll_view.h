#pragma once

#include "engine/ui/pointer_target.h"

namespace nm {

// A clipped window on a longer content, moved by drags and the wheel. It coasts, and springs back at the ends.
class ScrollView final : public PointerTarget {
public:
    // The content starts at the left or the top and fits its children: give it a LayoutGroup.
    explicit ScrollView(UiAxis axis);

    UiAxis axis() const { return axis_; }
    RectTransform& content() const { return content_; }

    // How far the content has moved from its start, in units.
    float offset() const;
    float maxOffset() const;
    // 0 at the start, 1 at the end.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position) { ScrollTo(position * maxOffset()); }
    bool moving() const;

    // Both stop at the ends.
    void ScrollTo(float offset, float seconds = 0);
    void CenterOn(const RectTransform& descendant, float seconds = 0);

private:
    void OnDisable() override;
    void LateUpdate() override;
    bool takesDrags() const override { return true; }
    void OnBeginDrag() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override { dragging = false; }
    void OnWheel(float notches) override;

    void SetOffset(float offset);
    // The sign of a movement of the content that raises the offset.
    float direction() const { return axis_ == Horizontal ? -1 : 1; }

    UiAxis axis_;
    RectTransform& content_;
    float velocity = 0;
    bool dragging = false;
    bool coasting = false;
};

}  // namespace nm
