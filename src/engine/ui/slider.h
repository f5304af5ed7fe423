#pragma once

#include "engine/ui/pointer_target.h"

namespace nm {

// A value chosen along a track. The filled part and the handle are children of the track.
class Slider final : public PointerTarget {
public:
    Slider(RectTransform& track, RectTransform& filled, RectTransform& handle);

    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetRange(float min, float max);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool takesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    RectTransform& track;
    RectTransform& filled;
    RectTransform& handle;
    float minValue = 0;
    float maxValue = 1;
    float value_ = 0;
};

}  // namespace nm
