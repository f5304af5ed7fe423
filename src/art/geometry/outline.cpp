/*
 * Makes, reshapes and measures flat closed shapes. The last point joins the first without being
 * repeated, so loops over edges wrap their index. Functions that depend on the direction of an
 * outline read it from the sign of SignedArea.
 */
#include "art/geometry/outline.h"

#include <numeric>

namespace nm::Outlines {
namespace {

Vec2 RightOf(const Vec2& from, const Vec2& to) {
    const Vec2 along = to - from;
    // This is the outward side of an outline that runs from +X towards +Y. Coinciding points give
    // zero instead of a division by zero.
    return Vec2{along.y, -along.x} / std::max(glm::length(along), 1e-9f);
}

// Where a corner goes when both its edges move one unit along their normals. Sharp corners are kept short.
Vec2 Mitre(const Vec2& normalBefore, const Vec2& normalAfter) {
    // Normals (1, 0) and (0, 1) give (1, 1), which moves both edges by one. The lower bound takes
    // over where the edges turn by more than about 130 degrees.
    return (normalBefore + normalAfter) / std::max(1 + glm::dot(normalBefore, normalAfter), 0.35f);
}

bool IsEar(const Outline& outline, const std::vector<int>& left, const std::array<int, 3>& corners) {
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // A corner that bends inwards cannot be cut off; a straight one can.
    if (Cross(b - a, c - a) < 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = outline[index];
        // Compared by position, so a repeated point does not block an ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Outline Rectangle(const Vec2& min, const Vec2& max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Outline Ellipse(const Vec2& center, const Vec2& radii, int sides, float start) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = start * DegToRad + 2 * Pi * i / sides;
        outline.push_back(center + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline Stroke(const std::vector<Vec2>& line, float width) {
    const size_t count = line.size();
    // Runs along the right side and back along the left. The line (0, 0) to (4, 0) with width 2
    // gives (0, -1), (4, -1), (4, 1), (0, 1). Needs at least two points.
    Outline outline(2 * count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = i > 0 ? RightOf(line[i - 1], line[i]) : RightOf(line[0], line[1]);
        const Vec2 after = i + 1 < count ? RightOf(line[i], line[i + 1]) : before;
        const Vec2 side = Mitre(before, after) * (width / 2);
        outline[i] = line[i] + side;
        outline[2 * count - 1 - i] = line[i] - side;
    }
    return outline;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
    if (radius <= 0 || steps < 1) return outline;
    constexpr float NearlyStraight = 0.97f;  // cosine
    Outline rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const Vec2 back = outline[(i + count - 1) % count] - corner;
        const Vec2 ahead = outline[(i + 1) % count] - corner;
        // Turns of less than about 14 degrees stay as they are. So does a corner with an edge of
        // no length, which keeps the divisions below from dividing by zero.
        if (-glm::dot(back, ahead) >= NearlyStraight * glm::length(back) * glm::length(ahead)) {
            rounded.push_back(corner);
            continue;
        }
        // Stopping at 0.48 keeps the cuts of neighbouring corners from meeting on a short edge.
        const Vec2 from = corner + back * std::min(radius / glm::length(back), 0.48f);
        const Vec2 to = corner + ahead * std::min(radius / glm::length(ahead), 0.48f);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve pulled towards the old corner; one step leaves a plain bevel of
            // two points.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

Outline Grown(const Outline& outline, float distance) {
    // RightOf points inwards on an outline that runs the other way, and the sign corrects that.
    const float outwards = Sign(SignedArea(outline)) * distance;
    const size_t count = outline.size();
    Outline grown;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
        grown.push_back(outline[i] + Mitre(before, after) * outwards);
    }
    return grown;
}

float SignedArea(const Outline& outline) {
    float doubled = 0;
    for (size_t i = 0; i < outline.size(); ++i) doubled += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return doubled / 2;
}

bool Contains(const Outline& outline, const Vec2& point) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // Counts an end that lies level with the point for one side only, so a ray through a
        // corner is not counted twice. It also skips level edges, which would divide by zero
        // below.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Only the order of visiting is turned; the indices still refer to the outline as given.
    if (SignedArea(outline) < 0) std::ranges::reverse(left);

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        const size_t count = left.size();
        const auto cornersAt = [&](size_t i) {
            return std::array{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
        };
        // Stops at the last corner even if no ear is found, so each round removes one corner and
        // the loop ends: 5 corners give 3 triangles.
        size_t ear = 0;
        while (ear + 1 < count && !IsEar(outline, left, cornersAt(ear))) ++ear;
        triangles.push_back(cornersAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace nm::Outlines
