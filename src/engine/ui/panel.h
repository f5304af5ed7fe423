#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace nm {

struct PanelStyle {
    // Any radius this large makes a pill or a disc.
    static constexpr float Round = 10'000;

    Color top = Colors::White;
    Color bottom = top;
    bool shadesAcross = false;  // `top` is then the left
    float radius = 0;
    float slant = 0;  // degrees; the top leans right, and the corners stick out of the rectangle
    float blur = 0;   // a soft edge, for glows

    float edgeWidth = 0;
    Color edgeTop = Colors::White;
    Color edgeBottom = edgeTop;

    Color shadow = Colors::Clear;
    float shadowDrop = 0;
    float shadowBlur = 0;
};

// A rounded, leaning or plain rectangle with a gradient, an edge and a shadow.
class Panel final : public Graphic {
public:
    explicit Panel(PanelStyle style = {}) : style(style) {}

    PanelStyle style;
    // Other looks it may come to take, painted ahead with its own.
    std::vector<PanelStyle> mayShow;
    // Fills from the bottom instead of from the left.
    bool fillsUpward = false;

    // The share of the rectangle that it covers, as a bar does.
    float fill() const { return fill_; }
    void SetFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }

    void Draw(Painter& painter, const Rect& rect) const override { DrawLook(painter, rect, style, fill_); }
    // A bar that is not full may come to any fill, and one shorter than its rounding rounds tighter.
    void Rehearse(Painter& painter, const Rect& rect) const override;

private:
    void CopyTo(GameObject& copy) const override;
    void DrawLook(Painter& painter, const Rect& rect, const PanelStyle& look, float fill) const;
    void RehearseShortFills(Painter& painter, const Rect& rect) const;

    float fill_ = 1;
};

}  // namespace nm
