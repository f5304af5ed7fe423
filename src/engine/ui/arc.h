#pragma once

#include "engine/ui/graphic.h"

namespace nm {

struct ArcStyle {
    float thickness = 12;
    // Degrees clockwise from the top.
    float fromAngle = 0;
    float toAngle = 360;
    Color fromColor = Colors::White;
    Color toColor = fromColor;
};

// A ring, or part of one with round ends, just inside the rectangle: a dial or a countdown.
class Arc final : public Graphic {
public:
    explicit Arc(ArcStyle style = {}) : style(style) {}

    ArcStyle style;

    // The share of the way from the first angle to the second that is drawn.
    float fill() const { return fill_; }
    void SetFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }

    void Draw(Painter& painter, const Rect& rect) const override;

private:
    void CopyTo(GameObject& copy) const override;

    float fill_ = 1;
};

}  // namespace nm
