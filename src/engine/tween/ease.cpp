/*
 * Turns linear progress into eased progress. Eased splits the enum value into a curve family and a
 * side, EaseIn holds one formula per family, and the Out and InOut sides are mirrored from that
 * formula.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace nm {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    // Reaches 1 at halfWidth either side of the middle and dips by halfWidth squared between:
    // 0.25, then 0.0625, then 0.015625.
    const auto hop = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float EaseIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Elastic: return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * Pi / 0.3f);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends skip the formulas, since Expo, for one, gives 2^-10 at t = 0 and not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutCubic is 8, so index 7 gives family 2, Cubic, and side 1, Out. Family and Side must keep
    // the order of Ease.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In) return EaseIn(family, t);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace nm
