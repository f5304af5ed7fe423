/*
 * Reads colours from hex text and blends the keys of a gradient.
 */
#include "engine/base/color.h"

#include <charconv>

#include "engine/base/math.h"

namespace nm {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends short and is
    // refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // "#11223380" splits into 0x112233 and an alpha of 0x80, 128 / 255 or about 0.5.
    return hasAlpha ? Hex(digits >> 8, (digits & 0xFF) / 255.f) : Hex(digits);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::White;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        if (time < keys[i].time) return Lerp(from.color, keys[i].color, InverseLerp(from.time, keys[i].time, time));
    }
    return keys.back().color;
}

}  // namespace nm
