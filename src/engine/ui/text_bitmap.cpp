/*
 * Paints text and icons into a bitmap, where y runs down. PaintText lays the text out in ems,
 * picks the largest em that fits up to the style's size, and has PaintLines walk the lines and
 * Stamp blend in each rasterised glyph. The outlines are all painted before the letters, so they
 * cover no neighbour's face.
 */
#include "engine/ui/text_bitmap.h"

#include "engine/ui/text_layout.h"

namespace nm {
namespace {

// Room for descenders, accents and the lean of italics, in ems.
const Vec2 Margin{0.2f, 0.5f};

// The top colour weighs top.a / alpha, so over a clear pixel it stays pure: 0.5 over 0 gives 0.5 /
// 0.5 = 1. The alphas must not both be 0, which Stamp's test ensures.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return LerpUnclamped(bottom, top, top.a / alpha).WithAlpha(alpha);
}

void Stamp(Bitmap& target, const GlyphImage& image, Vec2 pen, Color color) {
    const Size corner{RoundToInt(pen.x) + image.corner.x, RoundToInt(pen.y) - image.corner.y};
    // Clips the glyph to the target: with its corner at -3 it starts from column 3, and at 90 in a
    // target 100 wide it stops after 10 columns.
    const Size from = glm::max(-corner, 0);
    const Size to = glm::min(image.bitmap.size, target.size - corner);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const float alpha = color.a * image.bitmap.at(x, y).ToColor().a;
            Rgba8& pixel = target.at(corner.x + x, corner.y + y);
            if (alpha > 0) pixel = Over(color.WithAlpha(alpha), pixel.ToColor());
        }
    }
}

void PaintLines(Bitmap& target, const TextLayout& layout, Vec2 middle, const GlyphRaster& raster, Color color) {
    const float em = raster.pixelsPerEm;
    float baseline = middle.y + (Fonts::CapHeight - layout.inkHeight() / 2) * em;
    for (const TextLayout::Line& line : layout.lines()) {
        Vec2 pen{middle.x - line.width * em / 2, baseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Letter& letter = layout.letters()[i];
            const Color ink = raster.outline > 0 ? color : letter.color.value_or(color);
            Stamp(target, Fonts::Rasterize(letter.glyph, raster), pen, ink);
            pen.x += letter.glyph.advance * em;
        }
        baseline += Fonts::LineHeight * em;
    }
}

}  // namespace

void PaintText(Bitmap& target, std::string_view text, Size corner, Size size, const PaintedText& style) {
    const TextLayout layout{text, style.typeface};
    const Vec2 room = Vec2{size} - 2 * style.outline;
    // A text 3.8 ems wide in a room of 200 pixels gets at most 200 / (3.8 + 0.2) = 50.
    const float em = std::min({style.size, room.x / (layout.width() + Margin.x), room.y / layout.inkHeight()});
    if (em < 1) return;
    const Vec2 middle = Vec2{corner} + Vec2{size} * 0.5f;
    if (style.outline > 0) PaintLines(target, layout, middle, {em, style.outline}, style.outlineColor);
    PaintLines(target, layout, middle, {em}, style.color);
}

Bitmap PaintText(std::string_view text, const PaintedText& style) {
    const TextLayout layout{text, style.typeface};
    const Vec2 extent = (Vec2{layout.width(), layout.inkHeight()} + Margin) * style.size + 2 * style.outline;
    Bitmap bitmap{Size{glm::ceil(extent)}};
    PaintText(bitmap, text, {0, 0}, bitmap.size, style);
    return bitmap;
}

bool PaintIcon(Bitmap& target, const std::string& name, Size corner, int size, Color color) {
    const std::optional<Glyph> glyph = Fonts::FindIcon(name);
    if (!glyph) return false;
    const auto em = static_cast<float>(size);
    // The pen is set IconMiddle ems below the middle of the square.
    Stamp(target, Fonts::Rasterize(*glyph, {em}), Vec2{corner} + Vec2{0, (0.5f + Fonts::IconMiddle) * em}, color);
    return true;
}

}  // namespace nm
