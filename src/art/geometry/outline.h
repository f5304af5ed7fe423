#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace nm {

// A closed flat shape whose edges do not cross. It may be concave, and run either way round.
using Outline = std::vector<Vec2>;

namespace Outlines {

Outline Rectangle(const Vec2& min, const Vec2& max);
// Runs from +X towards +Y, starting at the angle `start`.
Outline Ellipse(const Vec2& center, const Vec2& radii, int sides, float start = 0);
// A band along an open line.
Outline Stroke(const std::vector<Vec2>& line, float width);
// Replaces each corner by `steps` edges that start `radius` from it, or halfway along a shorter edge.
Outline Rounded(const Outline& outline, float radius, int steps);
// Moves every edge outwards, or inwards for a negative distance.
Outline Grown(const Outline& outline, float distance);

// Positive when the outline runs from +X towards +Y.
float SignedArea(const Outline& outline);
bool Contains(const Outline& outline, const Vec2& point);
// Corner indices; every triangle runs from +X towards +Y.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace Outlines

// Twice the signed area of the triangle that two vectors span.
inline float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace nm
