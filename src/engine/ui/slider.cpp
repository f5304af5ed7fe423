/*
 * Turns a press or drag along the track into a clamped value, and shows it by moving the anchors
 * of the filled part and the handle.
 */
#include "engine/ui/slider.h"

namespace nm {

Slider::Slider(RectTransform& track, RectTransform& filled, RectTransform& handle)
    : track(track), filled(filled), handle(handle) {
    SetValueWithoutNotify(0);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so a drag on past an end does not notify again.
    if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, minValue, maxValue);
    filled.anchorMax.x = handle.anchorMin.x = handle.anchorMax.x = InverseLerp(minValue, maxValue, value_);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    // Keeps the bounds in the order that std::clamp needs.
    maxValue = std::max(min, max);
    SetValueWithoutNotify(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect span = track.canvasBounds();
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.min.x, span.max.x, event.position.x)));
}

}  // namespace nm
