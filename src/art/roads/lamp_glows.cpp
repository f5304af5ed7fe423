#include "art/roads/lamp_glows.h"

#include "art/effects/wake.h"
#include "art/roads/scenery.h"
#include "art/roads/surfaces.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace nm {
namespace {

constexpr float MirroredWithin = 190;  // metres

// The wet road as seen from one view. All points are relative to the camera.
class WetRoad {
public:
    WetRoad(const View& view, const Lamp& nearest)
        : up(nearest.transform().up()),
          right(view.rotation * Axis::Right),
          eyeHeight(std::max(-glm::dot(view.Relative(nearest.transform().precisePosition()), up), 0.3f)) {}

    // A streak from near the foot of a light towards the viewer, brightest where a mirror would show it.
    void Mirror(MeshData& quads, const Vec3& foot, float height, float width, Color color) const {
        constexpr float Depths[] = {2.6f, 0.8f, 0.04f};  // of the image below the road, in heights of the light
        color.a *= SmoothStep(MirroredWithin, MirroredWithin / 3, glm::length(foot));
        if (color.a <= 0) return;
        AddGrid(quads, 2, std::size(Depths), [&](int column, int row) {
            const float share = eyeHeight / (eyeHeight + Depths[row] * height);
            const Vec3 across = right * (column - 0.5f) * width * share;
            return Vertex{.position = Towards(foot, share) + across, .uv = {column, row / 2.f}, .color = color};
        });
    }

private:
    // Just above the road on the way to `foot`, taking the road for a parabola so as to clear crests.
    Vec3 Towards(const Vec3& foot, float share) const {
        constexpr float Clearance = 0.12f;  // metres
        const Vec3 chord = Lerp(-up * eyeHeight, foot, share);
        const float drop = -eyeHeight - glm::dot(chord, up);
        return chord + up * (std::max(drop, 0.f) * (1 - share) + Clearance);
    }

    Vec3 up;
    Vec3 right;
    float eyeHeight;
};

void MirrorCarLamps(const View& view, const WetRoad& road, MeshData& quads) {
    constexpr float LampHeight = 0.75f;  // metres
    for (const Wake* car : Roster<Wake>::all()) {
        const Mat4 toView = car->transform().MatrixFrom(view.origin);
        const bool oncoming = glm::dot(toView[2], Vec4{Vec3{toView[3]}, 0}) < 0;
        const Color color = oncoming ? Color::Hex(0xFFF1D6, 0.6f) : Color::Hex(0xFF2818, 0.36f);
        for (const float side : {-0.7f, 0.7f}) {
            const Vec3 foot = toView * Vec4{side * car->body.max.x, 0, oncoming ? car->body.max.z : car->body.min.z, 1};
            if (glm::dot(foot, view.forward()) > 0) road.Mirror(quads, foot, LampHeight, 0.8f, color);
        }
    }
}

}  // namespace

void Lamp::OnEnable() {
    Roster<Lamp>::Add(*this);
}

void Lamp::OnDisable() {
    Roster<Lamp>::Remove(*this);
}

void LampGlows::Build(const View& view, MeshData& quads) const {
    const std::vector<Lamp*>& lamps = Roster<Lamp>::all();
    if (lamps.empty()) return;
    const auto footOf = [&view](const Lamp* lamp) { return view.Relative(lamp->transform().precisePosition()); };
    const WetRoad road{view, *std::ranges::min(lamps, {}, [&](const Lamp* lamp) { return glm::length(footOf(lamp)); })};
    const glm::mat3 screen = glm::mat3_cast(view.rotation);

    for (const Lamp* lamp : lamps) {
        const Lamp::Looks& looks = lamp->looks;
        const Vec3 foot = footOf(lamp);
        const float distance = glm::length(foot);
        if (distance > SightDistance || glm::dot(foot, screen[2]) < 0) continue;
        // Far lamps shrink less than they should, as they do to the eye. The halo hangs in front of its lamp.
        const float radius = looks.halo / 2 * (1 + distance / 300);
        const Vec3 head = foot + lamp->transform().up() * looks.height;
        const Vec3 center = head - Normalized(head) * std::min(radius, 1.5f);
        AddQuad(quads, center, screen[0] * radius, screen[1] * radius, looks.color.WithAlpha(0.5f * strength));
        AddQuad(quads, center, screen[0] * radius * 0.5f, screen[1] * radius * 0.22f,
                Colors::White.WithAlpha(strength));
        if (wet && looks.overRoad) road.Mirror(quads, foot, looks.height, radius * 2.2f, looks.color.WithAlpha(0.55f));
    }
    if (wet) MirrorCarLamps(view, road, quads);
}

}  // namespace nm
