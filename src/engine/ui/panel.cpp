/*
 * Paints a panel in layers, shadow first, then body, then edge, and can run the same painting
 * ahead of time for looks and fills that it may yet show. Drawing and rehearsing both end in
 * DrawLook, which takes the look and the fill as arguments, so a rehearsal asks the painter for
 * the shapes that a frame will.
 */
#include "engine/ui/panel.h"

#include "engine/ui/painter.h"

namespace nm {

namespace {

// The rounding of a shape counts in quarter pixels, and so its half length.
constexpr float LengthStep = 0.5f;  // pixels
// Beyond a bar this thick, a short fill is painted when shown: painting every fill ahead would fill the atlas.
constexpr float ThickestBarShare = 24.f / 2048;  // of the atlas's side: 24 pixels in the smallest

}  // namespace

void Panel::Rehearse(Painter& painter, const Rect& rect) const {
    Draw(painter, rect);
    for (const PanelStyle& other : mayShow) DrawLook(painter, rect, other, fill_);
    if (fill_ < 1) RehearseShortFills(painter, rect);
}

// While the filled part is shorter than the rounding, its length decides how tight the corners
// are, so each step may need another corner. At density 1, a bar 200 long and 20 high with radius
// 10 is drawn at 0.5, 1 and so on up to 19.5 units.
void Panel::RehearseShortFills(Painter& painter, const Rect& rect) const {
    const UiAxis axis = fillsUpward ? Vertical : Horizontal;
    const float length = rect.size()[axis];
    const float rounded = std::min(2 * style.radius, rect.size()[1 - axis]);
    const float thickest = ThickestBarShare * static_cast<float>(painter.atlasSide());
    if (length <= 0 || rounded <= 0 || rounded * painter.pixelDensity() > thickest) return;
    const float step = LengthStep / painter.pixelDensity();
    for (float filled = step; filled < rounded && filled < length; filled += step) {
        DrawLook(painter, rect, style, filled / length);
    }
}

void Panel::DrawLook(Painter& painter, const Rect& rect, const PanelStyle& look, float fill) const {
    Rect filled = rect;
    const UiAxis axis = fillsUpward ? Vertical : Horizontal;
    filled.max[axis] = Lerp(rect.min[axis], rect.max[axis], fill);
    const RoundedShape body{painter.Snapped(filled), look.radius, look.slant, 0, look.blur};
    const Shade shade{look.top * color(), look.bottom * color(), look.shadesAcross};

    if (look.shadow.a > 0) {
        RoundedShape shadow = body;
        shadow.rect.min.y -= look.shadowDrop;
        shadow.rect.max.y -= look.shadowDrop;
        shadow.blur = look.shadowBlur;
        // The middle can be left out only under an opaque body that still covers the gap: radius 8
        // with blur 4 allows a drop of up to 12.
        shadow.hollow = shade.from.a >= 1 && shade.to.a >= 1 && look.shadowDrop <= look.radius + look.shadowBlur;
        const Color tone = look.shadow.WithAlpha(look.shadow.a * alpha());
        painter.DrawRounded(shadow, {tone, tone});
    }
    painter.DrawRounded(body, shade);
    if (look.edgeWidth > 0) {
        RoundedShape edge = body;
        edge.thickness = look.edgeWidth;
        painter.DrawRounded(edge, {look.edgeTop * color(), look.edgeBottom * color()});
    }
}

void Panel::CopyTo(GameObject& copy) const {
    Panel& twin = AddTwin<Panel>(copy);
    twin.style = style;
    twin.mayShow = mayShow;
    twin.fillsUpward = fillsUpward;
    // Already within 0 to 1, so it needs no clamping.
    twin.fill_ = fill_;
}

}  // namespace nm
