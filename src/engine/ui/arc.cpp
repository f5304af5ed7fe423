/*
 * Draws the filled share of a ring and copies its settings to a twin.
 */
#include "engine/ui/arc.h"

#include "engine/ui/painter.h"

namespace nm {

void Arc::Draw(Painter& painter, const Rect& rect) const {
    if (fill_ <= 0) return;
    // Measured to the middle of the stroke: a side of 100 with thickness 12 gives 44, and the
    // outer edge reaches 50.
    const float radius = (std::min(rect.size().x, rect.size().y) - style.thickness) / 2;
    const Shade shade{style.fromColor * color(), Lerp(style.fromColor, style.toColor, fill_) * color()};
    const float end = Lerp(style.fromAngle, style.toAngle, fill_);
    painter.DrawArc(rect.center(), radius, style.thickness, style.fromAngle, end, shade);
}

void Arc::CopyTo(GameObject& copy) const {
    Arc& twin = AddTwin<Arc>(copy);
    twin.style = style;
    twin.fill_ = fill_;
}

}  // namespace nm
