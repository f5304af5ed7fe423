#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace nm {

// Cuts toward zero, and stops at the ends of int's range. For amounts that a long-played or edited save can inflate.
inline int SaturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Adds to a balance or a running total without overflowing.
inline void AddSaturating(int& total, double amount) {
    total = SaturatedInt(total + std::trunc(amount));
}

}  // namespace nm
