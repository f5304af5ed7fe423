#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace nm {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Typeface typeface = Typeface::Bold;
    float size = 32;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = false;
    // A text too large for its rectangle shrinks, down to this share of its size.
    float smallestScale = 0.5f;
    bool readsTags = true;

    // Multiplies the colour at the foot of each line, for a gradient.
    Color footTint = Colors::White;
    // These two lengths are in ems.
    float outline = 0;
    Color outlineColor = Colors::Black;
    float shadowDrop = 0;
    Color shadowColor = Colors::Black.WithAlpha(0.45f);
};

// Writes a text, with the colour tags of TextLayout. Setting one is cheap: it is laid out only when shown.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : text_(std::move(text)), style_(style) {}

    // Other texts it may come to show, painted ahead with its own; a number among them stands for any. An empty text
    // that names none may show any number.
    std::vector<std::string> mayShow;
    // Set when `mayShow` names all that it may show, numbers too, as a count-down's does.
    bool mayShowOnlyThose = false;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    void SetText(int number) { SetText(std::to_string(number)); }
    void SetText(float) = delete;  // choose a pattern: see FormatNumber
    // As it reads, without tags.
    std::string plainText() const;

    const TextStyle& style() const { return style_; }
    TextStyle& EditStyle();
    void SetFontSize(float size) { style_.size = size; }

    // Where the letters are in a rectangle of that size; beyond it, if they overflow.
    Rect InkIn(Vec2 size) const;

    void Draw(Painter& painter, const Rect& rect) const override;
    // A text that shows a number, or nothing yet, may come to show any digit; and those of `mayShow`.
    void Rehearse(Painter& painter, const Rect& rect) const override;
    float ContentLength(UiAxis axis, float width) const override;

private:
    enum class Pass { Shadow, Outline, Face };

    void CopyTo(GameObject& copy) const override;
    TextLayout& layout() const;
    // Breaks the lines for a rectangle, and answers the size of an em.
    float Fit(Vec2 size) const;
    Vec2 PenOf(const TextLayout::Line& line, const Rect& rect, float em) const;
    void DrawPass(Painter& painter, const Rect& rect, float em, Pass pass) const;
    void DrawPasses(Painter& painter, const Rect& rect, float em) const;
    // Another text, at `em` or else at the size that it would fit at.
    void DrawInstead(Painter& painter, const Rect& rect, std::string_view text, std::optional<float> em) const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<TextLayout> cachedLayout;
};

}  // namespace nm
