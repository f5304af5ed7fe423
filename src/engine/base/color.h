#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace nm {

// Display (sRGB) values, 0..1, with straight alpha. A light's colour may exceed 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    // "#RRGGBB" or "#RRGGBBAA", in either case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above; the alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

// Rounds 0..1 to 0..255.
constexpr uint8_t ToByte(float value) {
    return value <= 0 ? 0 : value >= 1 ? 255 : static_cast<uint8_t>(value * 255 + 0.5f);
}

// A colour as bitmaps and vertices store it.
struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba8() = default;
    constexpr Rgba8(const Color& color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Rgba8&) const = default;
};

// Colours at rising times, blended in between and held beyond the ends. White without keys.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

}  // namespace nm
