/*
 * Writes numbers as text by a pattern, reads them back, and cuts or recases short texts. A
 * formatted number is first rounded to a whole count of its smallest decimal place; the digits of
 * that count are then cut into whole part and decimals, so a carry such as 9.99 to 10.0 needs no
 * care. Both parsers share one routine that takes the whole text or nothing, and the formatter
 * uses them too.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace nm {
namespace {

struct Pattern {
    size_t wholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

// The zeros set the least digits and the length after the point the most decimals: "0.0#" gives 1,
// 1 and 2. "N" alone means 2 decimals.
Pattern ReadPattern(std::string_view text) {
    if (text.starts_with('N')) {
        const size_t decimals = ParseInt(text.substr(1)).value_or(2);
        return {1, decimals, decimals, true};
    }
    const size_t point = std::min(text.find('.'), text.size());
    const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
    const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    return {zeros(text.substr(0, point)), zeros(decimals), decimals.size(), false};
}

// Most values arrive as floats, where 0.35 is 0.3499999940; those round as the decimal that they stand for.
double AsWritten(double value) {
    // Whole values are left out because seven digits would spoil large ones: 20000006 would come
    // back as 20000010.
    const bool isFractionalFloat = static_cast<float>(value) == value && value != std::floor(value);
    return isFractionalFloat ? ParseNumber(fmt::format("{:.7g}", value)).value_or(value) : value;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional{value} : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result{text};
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string FormatNumber(double value, std::string_view patternText) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const Pattern pattern = ReadPattern(patternText);
    // The small addition lifts products that fall just short of a half: 1.005 * 100 is
    // 100.49999999999999, which must become 101.
    const double units = std::round(std::abs(AsWritten(value)) * std::pow(10.0, pattern.maxDecimals) + 1e-9);
    // Zeros in front keep a whole digit for the cut below: 0.05 by "0.00" is 5 units, printed as
    // "005", then cut into "0" and "05".
    const std::string digits =
        fmt::format("{:0{}.0f}", units, std::max<size_t>(1, pattern.wholeDigits) + pattern.maxDecimals);

    std::string whole = digits.substr(0, digits.size() - pattern.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > pattern.minDecimals && decimals.back() == '0') decimals.pop_back();
    for (int at = static_cast<int>(whole.size()) - 3; pattern.grouped && at > 0; at -= 3) whole.insert(at, 1, ',');
    // A value that rounds to nothing loses its sign, so -0.3 by "0" is "0", not "-0".
    return (value < 0 && units > 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string ToText(float value) {
    return FormatNumber(ParseNumber(fmt::format("{:.7g}", value)).value_or(value), "0.#######");
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one field makes an empty text give one empty field, and a trailing separator a
    // last empty one.
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace nm
