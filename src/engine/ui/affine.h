#pragma once

#include "engine/base/math.h"

namespace nm {

// A map of the plane: where the two unit vectors and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(float factor) { return {{factor, 0}, {0, factor}, {0, 0}}; }

    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& first) const {
        return {Direction(first.x), Direction(first.y), *this * first.origin};
    }
    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }

    float determinant() const { return x.x * y.y - x.y * y.x; }
    // True when it squeezes everything into a line, and so has no inverse.
    bool flat() const { return std::abs(determinant()) < 1e-8f; }

    Vec2 Unmap(Vec2 point) const {
        if (flat()) return Vec2{0};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y} / determinant();
    }

    // The upright box around the image of a rectangle.
    Rect BoundsOf(const Rect& rect) const {
        const Vec2 half = rect.size() * 0.5f;
        const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
        const Vec2 center = *this * rect.center();
        return {center - reach, center + reach};
    }
};

}  // namespace nm
