/*
 * Draws streaks from nothing but the clock and a fade value: no streak is stored between frames.
 * Update moves the fade towards `shown`, and Build works out afresh where each streak is and adds
 * one quad for it.
 */
#include "art/effects/speed_lines.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/view.h"

namespace nm {
namespace {

constexpr int LineCount = 46;
constexpr float SecondsToFade = 0.25f;
constexpr double FlightsPerSecond = 3.6;
constexpr Color LineColor = Color::Hex(0xD8F2FF);

}  // namespace

SpeedLines::SpeedLines() {
    constexpr int OverTheScene = 900;
    material.order = OverTheScene;
    material.fog = false;
}

void SpeedLines::Update() {
    // Unscaled time lets the fade run at the same pace when the game is slowed.
    strength = MoveTowards(strength, shown ? 1 : 0, Time::unscaledDelta() / SecondsToFade);
}

void SpeedLines::Build(const View& view, MeshData& quads) const {
    if (strength <= 0) return;
    // Laid out in half screens, just behind the near plane.
    const float halfHeight = std::tan(view.lens.fieldOfView * DegToRad / 2);
    const glm::mat3 screen{
        Compose(Vec3{0}, view.rotation, Vec3{halfHeight * view.aspect(), halfHeight, 1} * view.lens.nearPlane * 1.1f)};
    for (int line = 0; line < LineCount; ++line) {
        // A flight lasts 1 / 3.6 = 0.28 seconds, and the lines are staggered evenly over it.
        // Doubles keep the fraction exact when the clock has run for long.
        const double flights = Time::now() * FlightsPerSecond + static_cast<double>(line) / LineCount;
        const auto progress = static_cast<float>(flights - std::floor(flights));
        Random flight{static_cast<uint64_t>(flights) * LineCount + line};
        const float angle = flight.Range(0.f, 2 * Pi);
        const Vec2 out{std::cos(angle), std::sin(angle)};
        // Ends at 1.45 or more, beyond even the corners of the view at 1.41, so only the start of
        // a flight needs a fade.
        const float reach = flight.Range(0.55f, 0.8f) + 0.9f * progress * progress;
        const Vec3 along = screen * Vec3{out * (0.1f + 0.3f * progress), 0};
        const Vec3 across = screen * Vec3{Vec2{-out.y, out.x} * flight.Range(0.004f, 0.009f), 0};
        AddQuad(quads, screen * Vec3{out * reach, 1}, across, along,
                LineColor.WithAlpha(0.7f * strength * SmoothStep(0, 0.4f, progress)));
    }
}

}  // namespace nm
