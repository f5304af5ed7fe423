/*
 * Lays a text out on demand, fits it to a rectangle and paints it letter by letter. The layout is
 * measured in ems and cached; SetText and EditStyle drop it, and layout() builds it again. Fit
 * chooses the em and, for a wrapping text, leaves the lines broken for it, so it has to run before
 * PenOf and DrawPass read them. Rehearse paints other texts by swapping the cached layout for a
 * while.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/ui/painter.h"

namespace nm {
namespace {

// Above the capitals and below the baseline, in ems.
constexpr float Leading = (Fonts::LineHeight - Fonts::CapHeight) / 2;
constexpr float ShrinkStep = 0.95f;
// Keeps a text that was measured for its rectangle from being found too large by a rounding error.
constexpr float Slack = 0.05f;
constexpr char Digits[] = "0123456789";

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    cachedLayout.reset();
}

std::string Text::plainText() const {
    return style_.readsTags ? TextLayout::WithoutTags(text_) : text_;
}

// Typeface and tags shape the layout, so it goes before the caller can change them. SetFontSize
// need not do this, as letters measured in ems are the same at any size.
TextStyle& Text::EditStyle() {
    cachedLayout.reset();
    return style_;
}

TextLayout& Text::layout() const {
    if (!cachedLayout) cachedLayout.emplace(text_, style_.typeface, style_.readsTags);
    return *cachedLayout;
}

float Text::ContentLength(UiAxis axis, float width) const {
    if (axis == Horizontal) return layout().naturalWidth() * style_.size;
    if (style_.wraps) layout().Break((width + Slack) / style_.size);
    // One line comes to CapHeight + 2 * Leading, which is LineHeight.
    return (layout().inkHeight() + 2 * Leading) * style_.size;
}

float Text::Fit(Vec2 size) const {
    const float smallest = style_.size * style_.smallestScale;
    // At a size of 32 and a smallestScale of 0.5 it tries 32, 30.4, 28.88 and so on; the max makes
    // 16 the last, taken even if the text still overflows.
    for (float em = style_.size;; em = std::max(smallest, em * ShrinkStep)) {
        const Vec2 room = (size + Slack) / em;
        if (style_.wraps) layout().Break(room.x);
        const bool fits = layout().width() <= room.x && layout().inkHeight() + Leading <= room.y;
        if (fits || em <= smallest) return em;
    }
}

// Where a line would start if it were the first.
Vec2 Text::PenOf(const TextLayout::Line& line, const Rect& rect, float em) const {
    // Left, Center and Right become 0, 0.5 and 1 of the spare room, so the order of the
    // enumerators matters.
    const float across = static_cast<float>(style_.align) / 2;
    const float down = static_cast<float>(style_.verticalAlign) / 2;
    const float spare = rect.size().y - (layout().inkHeight() + 2 * Leading) * em;
    return {rect.min.x + (rect.size().x - line.width * em) * across,
            rect.max.y - spare * down - (Leading + Fonts::CapHeight) * em};
}

Rect Text::InkIn(Vec2 size) const {
    const float em = Fit(size);
    const Vec2 ink = Vec2{layout().width(), layout().inkHeight()} * em;
    const Vec2 pen = PenOf({.width = layout().width()}, {size * -0.5f, size * 0.5f}, em);
    const Vec2 corner{pen.x, pen.y + Fonts::CapHeight * em - ink.y};
    return {corner, corner + ink};
}

void Text::Draw(Painter& painter, const Rect& rect) const {
    if (!text_.empty()) DrawPasses(painter, rect, Fit(rect.size()));
}

void Text::Rehearse(Painter& painter, const Rect& rect) const {
    Draw(painter, rect);
    // A text that shows a number, or may come to, or that is empty until it is shown and does not say what it will
    // show, may come to show any digit.
    const auto hasDigit = [](std::string_view text) {
        return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool isNumber = !mayShowOnlyThose && (hasDigit(text_) || std::ranges::any_of(mayShow, hasDigit));
    if (isNumber || (text_.empty() && mayShow.empty())) {
        // Fit is evaluated here, before the layouts are swapped, so the digits come at the size of
        // the present text.
        DrawInstead(painter, rect, Digits, text_.empty() ? style_.size : Fit(rect.size()));
    }
    for (const std::string& other : mayShow) DrawInstead(painter, rect, other, std::nullopt);
}

// In this text's place, and its own layout is put back.
void Text::DrawInstead(Painter& painter, const Rect& rect, std::string_view text, std::optional<float> em) const {
    std::optional<TextLayout> own = std::exchange(cachedLayout, TextLayout{text, style_.typeface, style_.readsTags});
    // A side that grows with the text does not make it shrink.
    Vec2 room = rect.size();
    for (const int axis : {0, 1}) {
        if (rectTransform().fitsContent[axis]) room[axis] = std::numeric_limits<float>::max();
    }
    // value_or takes a ready value, so Fit runs even when `em` is given, and breaks the lines of a
    // wrapping substitute.
    DrawPasses(painter, rect, em.value_or(Fit(room)));
    cachedLayout = std::move(own);
}

void Text::DrawPasses(Painter& painter, const Rect& rect, float em) const {
    // Each pass covers all lines before the next begins, so no shadow or outline lies over a face.
    if (style_.shadowDrop > 0) DrawPass(painter, rect, em, Pass::Shadow);
    if (style_.outline > 0) DrawPass(painter, rect, em, Pass::Outline);
    DrawPass(painter, rect, em, Pass::Face);
}

void Text::DrawPass(Painter& painter, const Rect& rect, float em, Pass pass) const {
    // The shadow is widened by the outline too, so it falls from the outlined shape.
    const float outline = pass == Pass::Face ? 0 : style_.outline * em;
    const Color backing = pass == Pass::Shadow ? style_.shadowColor : style_.outlineColor;
    float drop = pass == Pass::Shadow ? style_.shadowDrop * em : 0;
    for (const TextLayout::Line& line : layout().lines()) {
        Vec2 pen = painter.Snapped(PenOf(line, rect, em) - Vec2{0, drop});
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Letter& letter = layout().letters()[i];
            // A tag's colour wins over the graphic's own, but only on the face.
            Color head = pass == Pass::Face ? letter.color.value_or(color().WithAlpha(1)) : backing;
            head.a *= alpha();
            const Color foot = pass == Pass::Face ? head * style_.footTint : head;
            painter.DrawGlyph(letter.glyph, pen, em, outline, {head, foot});
            pen.x += letter.glyph.advance * em;
        }
        drop += Fonts::LineHeight * em;
    }
}

void Text::CopyTo(GameObject& copy) const {
    Text& twin = AddTwin<Text>(copy);
    twin.text_ = text_;
    twin.style_ = style_;
    twin.mayShow = mayShow;
    twin.mayShowOnlyThose = mayShowOnlyThose;
}

}  // namespace nm
