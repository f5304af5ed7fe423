#pragma once

#include <string_view>

#include "engine/ui/font.h"

namespace nm {

struct PaintedText {
    Typeface typeface = Typeface::Bold;
    float size = 64;  // pixels to the em; capitals are 0.71 of that
    Color color = Colors::White;
    float outline = 0;  // pixels
    Color outlineColor = Colors::Black;
};

// Writes centred lines into the part of a picture that starts at `corner` (its top left), smaller if they would not
// fit. It needs no graphics card.
void PaintText(Bitmap& target, std::string_view text, Size corner, Size size, const PaintedText& style = {});
// The same on a clear picture that is just large enough.
Bitmap PaintText(std::string_view text, const PaintedText& style = {});
// Draws a Material Design icon into a square. False for an unknown name.
bool PaintIcon(Bitmap& target, const std::string& name, Size corner, int size, Color color);

}  // namespace nm
