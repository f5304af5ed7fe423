#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>

namespace nm {

// Major, minor, build and revision. A part that was not given is -1, so that 1.0 is older than 1.0.0.
struct Version {
    std::array<int, 4> parts{-1, -1, -1, -1};

    // Two to four whole numbers with dots between them.
    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace nm
