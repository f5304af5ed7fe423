#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace nm {

// The faces of Roboto Condensed that the game writes in.
enum class Typeface { Bold, BoldItalic, Regular };

struct Glyph {
    uint16_t face = 0;
    uint32_t index = 0;
    float advance = 0;  // ems
};

struct GlyphRaster {
    float pixelsPerEm = 32;
    float outline = 0;     // pixels added all round
    int oversampling = 1;  // pixels of the picture to one across, for smooth spacing
};

// White, with the shape in its alpha.
struct GlyphImage {
    Bitmap bitmap;
    Size corner{0};  // from the pen to the top left pixel, y up
};

// The system's fonts. The first use of one that is not installed throws AssetError.
namespace Fonts {

// In ems.
constexpr float CapHeight = 0.711f;
constexpr float LineHeight = 1.17f;
// An icon fills one em, whose middle is this far above the baseline.
constexpr float IconMiddle = 0.375f;

// From any other installed font if the typeface lacks the character.
Glyph Find(Typeface typeface, char32_t character);
// By its Material Design Icons name ("chevron-left").
std::optional<Glyph> FindIcon(const std::string& name);
GlyphImage Rasterize(const Glyph& glyph, const GlyphRaster& raster);

}  // namespace Fonts
}  // namespace nm
