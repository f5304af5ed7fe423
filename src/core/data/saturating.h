#pragma once

#include <cmath>

#include "engine/base/math.h"

// For amounts that a long-played or edited save can inflate.
namespace nm {

// Adds to a balance or a running total without overflowing.
inline void AddSaturating(int& total, double amount) {
    total = SaturatedInt(total + std::trunc(amount));
}

}  // namespace nm
