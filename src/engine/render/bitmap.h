#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace nm {

// Pixels in memory, top row first, with straight alpha.
struct Bitmap {
    Size size{0};
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    explicit Bitmap(Size size, Color fill = Colors::Clear) : size(size), pixels(size.x * size.y, fill) {}

    // Nothing for bytes that are not such a picture.
    static std::optional<Bitmap> DecodePng(std::string_view bytes);
    // Fits the drawing into `size`, keeping its shape.
    static std::optional<Bitmap> DecodeSvg(std::string_view text, Size size);
    std::string EncodePng() const;

    Rgba8& at(int x, int y) { return pixels[y * size.x + x]; }
    const Rgba8& at(int x, int y) const { return pixels[y * size.x + x]; }

    // Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;
    // These put `source` in with its top left corner at `corner`: in place of what is there, or over it.
    void Paste(const Bitmap& source, Size corner);
    void Blend(const Bitmap& source, Size corner);
};

}  // namespace nm
