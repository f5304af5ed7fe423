/*
 * Draws falling rain or snow, the spray behind wheels and the sun's flare, and lets shelters keep
 * them off. Precipitation and Spray store no particles: each Build works out their places from the
 * view's time, so any number of cameras can draw the same moment. What does depend on the past,
 * the camera's velocity and the tracking of wakes, is updated in LateUpdate. Shelters and wakes
 * are found through their Roster.
 */
#include "art/roads/weather.h"

#include <utility>

#include "art/effects/effect_textures.h"
#include "art/effects/wake.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace nm {
namespace {

// The drops fill a box of this size, in metres, ahead of the camera, and wrap round inside it.
const PreciseVec3 DropSpace{26, 13, 34};
// Anything faster is a cut, not a move.
constexpr float FastestCamera = 200;  // m/s

constexpr float SprayWithin = 70;  // metres
constexpr int PuffsPerWheel = 5;
// Each puff lives 1 / 3.3, about 0.3 seconds, and then starts again at the wheel.
constexpr double PuffsPerSecond = 3.3;

bool IsSheltered(const PreciseVec3& point) {
    const Shelter* shelter = Shelter::Nearest(point);
    return shelter && shelter->Covers(point);
}

}  // namespace

const Shelter* Shelter::Nearest(const PreciseVec3& point) {
    const auto distance = [&](const Shelter* shelter) {
        return glm::distance(shelter->transform().precisePosition(), point);
    };
    // The minimum of an empty range is undefined, hence the test. Callers have to expect null.
    return Roster<Shelter>::all().empty() ? nullptr : std::ranges::min(Roster<Shelter>::all(), {}, distance);
}

bool Shelter::Covers(const PreciseVec3& point) const {
    // Measures only along the shelter's forward axis, so `length` is its full length, and a point
    // far to the side or above counts as covered too.
    return std::abs(glm::dot(Vec3{point - transform().precisePosition()}, transform().forward())) < length / 2;
}

void Shelter::OnEnable() {
    Roster<Shelter>::Add(*this);
}

void Shelter::OnDisable() {
    Roster<Shelter>::Remove(*this);
}

Precipitation::Precipitation(const Looks& looks) : looks(looks) {
    material.blend = Blend::Transparent;
    material.order = 2;
}

void Precipitation::LateUpdate() {
    const Camera* camera = Camera::main();
    // While time stands still the last velocity stays, and the streaks keep their slant.
    if (!camera || Time::delta() <= 0) return;
    const PreciseVec3 position = camera->transform().precisePosition();
    const Vec3 velocity = Vec3{position - std::exchange(lastCameraPosition, position)} / Time::delta();
    // A jump of 10 metres in 1/60 second would be 600 m/s and is ignored. The position has been
    // stored all the same, so the next frame measures from the new place.
    if (glm::length(velocity) < FastestCamera) cameraVelocity = velocity;
}

void Precipitation::Build(const View& view, MeshData& quads) const {
    const Vec3 middle = view.forward() * static_cast<float>(DropSpace.z * 0.45) + Axis::Up * 3.f;
    // Subtracting the camera's position holds the drops still in the world while the box moves
    // with the view. The sum is done in double precision and only its fraction becomes float, or
    // drops would jitter far from the origin.
    const PreciseVec3 drift = (PreciseVec3{looks.fall} * view.time - view.origin - PreciseVec3{middle}) / DropSpace;
    const Vec3 start = glm::fract(drift);
    const Vec3 streak = (looks.fall - cameraVelocity * 0.45f) * looks.shutter / 2.f;
    const Shelter* shelter = Shelter::Nearest(view.origin);
    // The sine below uses twice this clock, so the wrap at 2 Pi skips whole turns and the flutter
    // runs on smoothly.
    const auto clock = static_cast<float>(std::fmod(view.time, 2 * Pi));

    Random random;
    for (int drop = 0; drop < looks.count * view.quality.sceneryDensity; ++drop) {
        // A drop has to get the same three numbers in each frame. They are drawn before the
        // shelter test, so a skipped drop does not shift those after it.
        const Vec3 home{random.Value(), random.Value(), random.Value()};
        const Vec3 inBox = glm::fract(home + start) - 0.5f;
        Vec3 center = middle + inBox * Vec3{DropSpace};
        center.x += looks.flutter * std::sin(2 * clock + drop);
        if (shelter && shelter->Covers(view.origin + PreciseVec3{center})) continue;
        // Fades drops close to the lens, and those near the box's ends in z, where they would
        // otherwise pop as they wrap round.
        const float fade = SmoothStep(1.5f, 4, glm::length(center)) * SmoothStep(0.5f, 0.38f, std::abs(inBox.z));
        // Lengthens the streak by the radius as the camera sees it, so that a drop flying almost
        // straight at the lens still has some height on screen.
        const Vec3 along = streak + Normalized(ProjectOnPlane(streak, center)) * looks.radius;
        AddQuad(quads, center, Normalized(glm::cross(along, center)) * looks.radius, along,
                looks.color.WithAlpha(looks.color.a * fade));
    }
}

Spray::Spray(Color color) : color(color) {
    material.blend = Blend::Transparent;
    material.texture = EffectTextures::puff();
    material.order = 1;
}

void Spray::LateUpdate() {
    if (Time::delta() <= 0) return;
    for (Wake* wake : Roster<Wake>::all()) wake->Track(Time::delta());
}

void Spray::Build(const View& view, MeshData& quads) const {
    const glm::mat3 screen = glm::mat3_cast(view.rotation);
    for (const Wake* wake : Roster<Wake>::all()) {
        const Mat4 toView = wake->transform().MatrixFrom(view.origin);
        // Full from 25 m/s and within 35 metres, nothing below 4 m/s or beyond 70 metres.
        const float strength =
            SmoothStep(4, 25, wake->speed()) * SmoothStep(SprayWithin, SprayWithin / 2, glm::length(Vec3{toView[3]}));
        if (strength <= 0 || IsSheltered(wake->transform().precisePosition())) continue;
        for (int puff = 0; puff < 2 * PuffsPerWheel; ++puff) {
            // Ten puffs start a tenth of a cycle apart. Even ones belong to the left and odd ones
            // to the right, so the sides take turns.
            const auto age = static_cast<float>(glm::fract(view.time * PuffsPerSecond + puff * 0.5 / PuffsPerWheel));
            const float side = puff % 2 * 2 - 1, radius = 0.22f + 0.5f * age;
            const Vec3 local{side * (wake->body.max.x - 0.15f + 0.3f * age), radius * 0.7f,
                             wake->body.min.z + 0.5f - 2.6f * age};
            const Vec3 center = toView * Vec4{local, 1};
            // Zero at both ends of a puff's life, which hides its leap back to the wheel.
            const float fade = SmoothStep(0, 0.15f, age) * (1 - age) * SmoothStep(1.5f, 4, glm::length(center));
            AddQuad(quads, center, screen[0] * radius * side * 1.5f, screen[1] * radius,
                    color.WithAlpha(color.a * strength * fade));
        }
    }
}

SunFlare::SunFlare(const Vec3& towardsSun, Color color, float brightness)
    : flare(gameObject().AddComponent<LensFlare>()), brightness(brightness) {
    transform().SetLocalRotation(LookRotation(towardsSun));
    flare.directional = true;
    flare.brightness = brightness;
    flare.spots = {{0, 0.42f, color.WithAlpha(0.3f)},         {0.45f, 0.05f, color.WithAlpha(0.2f)},
                   {0.7f, 0.1f, Color::Hex(0xFF70B0, 0.12f)}, {1.3f, 0.06f, Color::Hex(0x80FFC0, 0.12f)},
                   {1.65f, 0.16f, color.WithAlpha(0.12f)},    {2.1f, 0.09f, Color::Hex(0x80B0FF, 0.16f)}};
}

void SunFlare::LateUpdate() {
    constexpr float Lag = 0.06f;  // seconds
    const Camera* camera = Camera::main();
    const bool hidden = camera && IsSheltered(camera->transform().precisePosition());
    // `brightness` stays the goal while the flare's own value chases it. Unscaled time lets the
    // fade finish even when the game's time is stopped.
    flare.brightness = Lerp(flare.brightness, hidden ? 0 : brightness, Damping(Lag, Time::unscaledDelta()));
}

}  // namespace nm
