#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/text.h"

// The look of the interface, laid out on 1920 x 1080.
namespace nm {

namespace Theme {

constexpr Color Ink = Color::Hex(0x0B1020);
constexpr Color PanelTop = Color::Hex(0x2A2F66);
constexpr Color PanelBottom = Color::Hex(0x18173C);
constexpr Color Muted = Color::Hex(0xA9B2D6);
constexpr Color Amber = Color::Hex(0xFFC91A);  // gold, and the way on
constexpr Color Green = Color::Hex(0x9BEE2E);  // ads, and gains
constexpr Color Cyan = Color::Hex(0x22D3FF);   // selection and progress
constexpr Color Red = Color::Hex(0xFF4757);    // refusal and attention

constexpr float Margin = 40;
constexpr float Gap = 16;
constexpr float Radius = 18;
constexpr float Lean = 12;
constexpr float ButtonHeight = 96;
constexpr float TopBarHeight = 112;
// The toast's strip, just under the top bar.
constexpr float ToastTop = TopBarHeight + 8;
constexpr float ToastHeight = 84;
// From the top of a content area: what lies lower leaves the toast its strip.
constexpr float BelowToasts = ToastTop + ToastHeight + Gap - (TopBarHeight + 2 * Gap);
// The middle of the bottom edge belongs to the banner.
constexpr float BannerWidth = 720;
constexpr float BannerHeight = 96;

}  // namespace Theme

// Texts are white unless tinted; AddCaption makes a muted one.
namespace Type {

constexpr TextStyle Display{
    .typeface = Typeface::BoldItalic, .size = 96, .footTint = {1, 0.88f, 0.7f}, .shadowDrop = 0.06f};
constexpr TextStyle Title{.typeface = Typeface::BoldItalic, .size = 56, .shadowDrop = 0.05f};
constexpr TextStyle Heading{.typeface = Typeface::BoldItalic, .size = 44};
constexpr TextStyle Number{.typeface = Typeface::BoldItalic, .size = 38};
constexpr TextStyle Label{.size = 32};
constexpr TextStyle Small{.size = 26};
// Give it a width, and it grows downward; give it a height too, and it shrinks to fit.
constexpr TextStyle Body{.size = 32, .wraps = true};
// Readable straight over the road or the showroom.
constexpr TextStyle Overlay{
    .typeface = Typeface::BoldItalic, .size = 44, .outline = 0.06f, .outlineColor = Theme::Ink, .shadowDrop = 0.06f};

}  // namespace Type

// Styles of panels.
namespace Looks {

constexpr Color Shadow = Color::Hex(0x03040C, 0.45f);

// A solid body with a lit rim, standing on a short shadow.
constexpr PanelStyle Raised(Color top, Color bottom, float rim) {
    return {.top = top,
            .bottom = bottom,
            .radius = Theme::Radius,
            .edgeWidth = 2,
            .edgeTop = Colors::White.WithAlpha(rim),
            .edgeBottom = Colors::White.WithAlpha(rim / 4),
            .shadow = Shadow,
            .shadowDrop = 6,
            .shadowBlur = 3};
}

constexpr PanelStyle Leaning(PanelStyle style) {
    style.slant = Theme::Lean;
    style.radius = 14;
    return style;
}

constexpr PanelStyle Rounded(PanelStyle style, float radius = PanelStyle::Round) {
    style.radius = radius;
    return style;
}

constexpr PanelStyle Edged(PanelStyle style, Color color, float width = 4) {
    style.edgeTop = style.edgeBottom = color;
    style.edgeWidth = width;
    return style;
}

// The ordinary panel, and a lighter card to lie on one.
constexpr PanelStyle Surface = Raised(Theme::PanelTop, Theme::PanelBottom, 0.22f);
constexpr PanelStyle Card = Raised(Color::Hex(0x3D4590), Color::Hex(0x262862), 0.26f);
// A darker field set into a panel, and a darker one still for totals and tracks.
constexpr PanelStyle Inset{.top = Theme::Ink.WithAlpha(0.38f), .radius = 14};
constexpr PanelStyle Well{.top = Color::Hex(0x060814, 0.8f),
                          .radius = 14,
                          .edgeWidth = 2,
                          .edgeTop = Colors::White.WithAlpha(0.1f),
                          .edgeBottom = Colors::White.WithAlpha(0.18f)};
// Lets the race show through.
constexpr PanelStyle Glass{.top = Theme::Ink.WithAlpha(0.62f),
                           .bottom = Theme::Ink.WithAlpha(0.74f),
                           .radius = Theme::Radius,
                           .edgeWidth = 2,
                           .edgeTop = Colors::White.WithAlpha(0.22f),
                           .edgeBottom = Colors::White.WithAlpha(0.08f)};

constexpr PanelStyle Amber = Raised(Color::Hex(0xFFDF29), Color::Hex(0xFF9F0A), 0.7f);
constexpr PanelStyle Green = Raised(Color::Hex(0xB4FA45), Color::Hex(0x58C20A), 0.7f);
constexpr PanelStyle Cyan = Raised(Color::Hex(0x5FE3FF), Color::Hex(0x0AA2F5), 0.7f);
constexpr PanelStyle Red = Raised(Color::Hex(0xFF6673), Color::Hex(0xDC2440), 0.5f);
// Takes any colour from Tinted.
constexpr PanelStyle Tintable = Leaning(Raised(Colors::White, Color::Hex(0xB8B8C8), 1));

}  // namespace Looks
}  // namespace nm
