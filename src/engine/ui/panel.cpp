#include "engine/ui/panel.h"

#include "engine/ui/painter.h"

namespace nm {

void Panel::Draw(Painter& painter, const Rect& rect) const {
    Rect filled = rect;
    const UiAxis axis = fillsUpward ? Vertical : Horizontal;
    filled.max[axis] = Lerp(rect.min[axis], rect.max[axis], fill_);
    const RoundedShape body{painter.Snapped(filled), style.radius, style.slant, 0, style.blur};
    const Shade shade{style.top * color(), style.bottom * color(), style.shadesAcross};

    if (style.shadow.a > 0) {
        RoundedShape shadow = body;
        shadow.rect.min.y -= style.shadowDrop;
        shadow.rect.max.y -= style.shadowDrop;
        shadow.blur = style.shadowBlur;
        shadow.hollow = shade.from.a >= 1 && shade.to.a >= 1 && style.shadowDrop <= style.radius + style.shadowBlur;
        const Color tone = style.shadow.WithAlpha(style.shadow.a * alpha());
        painter.DrawRounded(shadow, {tone, tone});
    }
    painter.DrawRounded(body, shade);
    if (style.edgeWidth > 0) {
        RoundedShape edge = body;
        edge.thickness = style.edgeWidth;
        painter.DrawRounded(edge, {style.edgeTop * color(), style.edgeBottom * color()});
    }
}

void Panel::CopyTo(GameObject& copy) const {
    Panel& twin = AddTwin<Panel>(copy);
    twin.style = style;
    twin.fillsUpward = fillsUpward;
    twin.fill_ = fill_;
}

}  // namespace nm
