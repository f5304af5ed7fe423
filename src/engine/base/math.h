#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: +X right, +Y up, +Z ahead. Units are metres, seconds and degrees.
namespace nm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Size = glm::ivec2;  // pixels
// A float resolves only 8 mm at 100 km, so whatever the camera sees up close is placed with these.
using PreciseVec3 = glm::dvec3;

constexpr float Pi = 3.14159265358979f;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Interpolations keep t within 0..1.
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Quat Slerp(const Quat& from, const Quat& to, float t);
float InverseLerp(float from, float to, float value);
// 0 at `from`, 1 at `to`, and flat at both.
float SmoothStep(float from, float to, float value);

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// The share of a gap that closes in `delta` seconds when it decays by e every `lag` seconds.
float Damping(float lag, float delta);

// Wraps into 0..length, also from below.
float Repeat(float value, float length);
// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
// 1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
// Cuts toward zero, and stops at the ends of int's range; not a number is 0.
int SaturatedInt(double value);
// These saturate too. Halves round to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// To that many decimals; halves round to the even neighbour.
float RoundTo(float value, int decimals);

// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
float Angle(const Vec3& from, const Vec3& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);

// Euler angles apply Z, then X, then Y. A positive yaw turns right; a positive pitch dips the nose.
Quat Euler(const Vec3& angles);
Quat Euler(float x, float y, float z);
// Each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float angle, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
Mat4 Compose(const Vec3& position, const Quat& rotation = NoRotation, const Vec3& scale = Vec3{1});

// Smooth noise in -1..1 with about one swing per unit. The same arguments always give the same value.
float Noise(float x, float y = 0);
// Noise that repeats every unit, with that many swings in each. `place` must not be negative.
float TilingNoise(Vec2 place, int swings);

// An axis-aligned box, empty until something is added.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void Add(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

// An axis-aligned rectangle. Y points up, on screen too.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace nm
