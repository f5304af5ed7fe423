#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nm {

// Writes a number by a pattern: "00" and "#0" (at least as many digits as zeros), "0.0" and "00.00" (that many
// decimals), "0.##" (at most that many), "N" and "N0" (grouped by thousands). Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);

// A float's default text, with at most 7 significant digits: 44.52, never 44.520004.
std::string ToText(float value);

constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// The whole text as a finite number, or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty fields.
std::vector<std::string> Split(std::string_view text, char separator);
// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace nm
