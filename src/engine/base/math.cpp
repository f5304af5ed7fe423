/*
 * Gives the game its arithmetic for easing, angles, rotations, rounding and noise, as functions
 * without state. Angles are in degrees and turned into radians only where the maths library needs
 * them. Degenerate input is mostly given a defined answer: a vector too short to have a direction
 * becomes zero, and the functions built on that test for it or let it cancel out. Both noises
 * blend fixed pseudo-random values at whole coordinates, so the same place gives the same result.
 */
#include "engine/base/math.h"

#include <cstdint>
#include <limits>

namespace nm {
namespace {

constexpr float Tiny = 1e-6f;

float LatticeValue(int x, int y) {
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du + 0x68E31DA4u;
    hash = (hash ^ (hash >> 13)) * 0x297A2D39u;
    // The top 24 bits fit a float exactly; divided by 2^23 and lowered by 1 they span -1 to just
    // under 1.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    return glm::distance(current, target) <= maxDelta ? target : current + Normalized(target - current) * maxDelta;
}

float Damping(float lag, float delta) {
    // The share of the remaining way to cover in this step. Being exponential, two half steps
    // leave the same remainder as one whole step; a step as long as the lag covers about 63%.
    return lag <= 0 ? 1 : 1 - std::exp(-delta / lag);
}

float Repeat(float value, float length) {
    // Flooring carries negative values up: -30 by 360 gives 330. Rounding can bring a tiny
    // negative value to the length itself, so the result may equal it.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    // The short way round: from 350 to 10 gives 20, and from 10 to 350 gives 340, hence -20. A
    // half turn stays +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond the range of int is undefined, so it is clamped first; a double
    // holds both limits exactly.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return SaturatedInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return SaturatedInt(std::floor(value));
}

int CeilToInt(double value) {
    return SaturatedInt(std::ceil(value));
}

float RoundTo(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3{0};
}

float Angle(const Vec3& from, const Vec3& to) {
    // This needs no unit vectors and stays exact near 0 and 180 degrees, where an arccosine loses
    // precision.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

Quat Euler(const Vec3& angles) {
    // The rightmost turn acts first: roll, then pitch, then yaw. EulerAngles relies on this order.
    return AngleAxis(angles.y, Axis::Up) * AngleAxis(angles.x, Axis::Right) * AngleAxis(angles.z, Axis::Forward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    // Pointing straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    angles *= RadToDeg;
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat AngleAxis(float angle, const Vec3& axis) {
    return glm::angleAxis(angle * DegToRad, Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward or zero, any sideways axis will do; the world axis is chosen
    // so as not to lie along z, which would project to almost nothing.
    if (x == Vec3{0}) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? Axis::Right : Axis::Forward, z));
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale act before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position, 1};
    return matrix;
}

float Noise(float x, float y) {
    const int column = FloorToInt(x);
    const int row = FloorToInt(y);
    // The easing is flat at both ends, so neighbouring cells meet without a crease.
    const float across = SmoothStep(0, 1, x - column);
    const float below = Lerp(LatticeValue(column, row), LatticeValue(column + 1, row), across);
    const float above = Lerp(LatticeValue(column, row + 1), LatticeValue(column + 1, row + 1), across);
    return Lerp(below, above, SmoothStep(0, 1, y - row));
}

float TilingNoise(Vec2 place, int swings) {
    const Vec2 scaled = place * static_cast<float>(swings);
    const Size cell{glm::floor(scaled)};
    const auto corner = [&](int dx, int dy) {
        // Corners wrap so that the edge at 1 meets the edge at 0: with 4 swings, 0.9 falls in cell
        // 3, whose right corner is column 0 again. This holds from 0 up, as % keeps the sign, and
        // swings must be at least 1.
        return LatticeValue((cell.x + dx) % swings + 7 * swings, (cell.y + dy) % swings);
    };
    const float across = SmoothStep(0, 1, scaled.x - cell.x);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                SmoothStep(0, 1, scaled.y - cell.y));
}

}  // namespace nm
