#include "engine/ui/panel.h"

#include "engine/ui/painter.h"

namespace nm {

void Panel::Rehearse(Painter& painter, const Rect& rect) const {
    Draw(painter, rect);
    for (const PanelStyle& other : mayShow) DrawLook(painter, rect, other);
}

void Panel::DrawLook(Painter& painter, const Rect& rect, const PanelStyle& look) const {
    Rect filled = rect;
    const UiAxis axis = fillsUpward ? Vertical : Horizontal;
    filled.max[axis] = Lerp(rect.min[axis], rect.max[axis], fill_);
    const RoundedShape body{painter.Snapped(filled), look.radius, look.slant, 0, look.blur};
    const Shade shade{look.top * color(), look.bottom * color(), look.shadesAcross};

    if (look.shadow.a > 0) {
        RoundedShape shadow = body;
        shadow.rect.min.y -= look.shadowDrop;
        shadow.rect.max.y -= look.shadowDrop;
        shadow.blur = look.shadowBlur;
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
    twin.fill_ = fill_;
}

}  // namespace nm
