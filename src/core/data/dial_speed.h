#pragma once

#include <compare>

namespace nm {

// Dial units per metre a second.
constexpr float SpeedDataScale = 4;

// A speed as the speedometer shows it, and as the catalogue and the tuning give it: SpeedDataScale times its metres a
// second. The physics and everything that moves work in metres a second; a speed crosses between the two scales only
// through these conversions.
struct DialSpeed {
    float value = 0;  // in dial units

    static constexpr DialSpeed FromMetresPerSecond(float metresPerSecond) { return {metresPerSecond * SpeedDataScale}; }
    constexpr float metresPerSecond() const { return value / SpeedDataScale; }

    friend constexpr DialSpeed operator*(float factor, DialSpeed speed) { return {factor * speed.value}; }
    friend constexpr auto operator<=>(DialSpeed, DialSpeed) = default;
};

}  // namespace nm
