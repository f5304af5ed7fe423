/*
 * Builds wheel meshes by turning profiles around the Y axis and setting spokes, lugs and band
 * pieces around it; Upright then tips the result over. Tyre and Rim make separate meshes that fit
 * only if both get the same rim size, since the tyre's bead is placed to end just under the rim's
 * lip. Plain needs no recipe and replaces both. Heights run from about -0.5 to 0.5, and radii are
 * shares of the tyre's.
 */
#include "art/cars/wheel_meshes.h"

#include "art/cars/car_parts.h"
#include "art/cars/coats.h"
#include "engine/base/json.h"

// Everything here is built lying down, with the outer face up, and stood on edge at the end.
namespace nm::WheelMeshes {
namespace {

constexpr float RimRadii[CarParts::RimSizeCount] = {0.64f, 0.7f, 0.755f, 0.81f};  // of the tyre's radius
// The tyre's outer shoulder is at 0.5, so the rim's face lies 0.03 inside it.
constexpr float Face = 0.47f;                                                     // the height of the rim's lip
const Brush Rubber{Color::Hex(0x25262C), {.gloss = 0.12f, .paint = 0}};

int Sides(Fineness fineness) {
    return ByFineness(fineness, 6, 12, 16, 20, 36);
}

MeshData Upright(const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder mesh;
    // A turn of -90 degrees about Z takes +Y, the outer face while building, to +X. It applies to
    // what is built inside the call, so `build` must add all its geometry there.
    mesh.At(Compose(Vec3{0}, Euler(0, 0, -90)), [&] { build(mesh); });
    return mesh.TakeData();
}

void Around(MeshBuilder& mesh, int count, const std::function<void()>& build) {
    // Five copies stand at 0, 72, 144, 216 and 288 degrees. A count of 0 builds nothing.
    for (int i = 0; i < count; ++i) mesh.At(Compose(Vec3{0}, Euler(0, 360.f * i / count, 0)), build);
}

Vec3 Polar(float radius, float angle, float height) {
    // The minus sign makes angles grow the same way as a turn about +Y: 90 degrees lies at -Z.
    // Points placed here therefore agree with copies placed by Around.
    return {radius * std::cos(angle * DegToRad), height, -radius * std::sin(angle * DegToRad)};
}

Brush Alloy(Color color) {
    return {color, {.gloss = 0.9f, .metal = 0.25f, .glow = 0.3f, .paint = 0}};
}

void AddTread(MeshBuilder& mesh, const Json& recipe, Fineness fineness) {
    const bool hasLugs = recipe.Get("lugs", false);
    // With lugs the smooth surface drops to 0.955, which leaves the blocks room to stand out and
    // still end at the tyre's radius.
    const float crown = hasLugs ? 0.955f : 1;
    std::vector<Vec2> profile{{0, -0.5f}, {0.92f, -0.5f}, {crown, -0.36f}};
    const int grooves = fineness == Fineness::Showroom ? recipe.Get("grooves", 0) : 0;
    for (int i = 0; i < grooves; ++i) {
        // Dividing by one more than the count keeps grooves off both edges: two grooves lie at
        // -0.12 and 0.12. Each is 0.07 wide, so up to nine stay apart and the profile's heights
        // keep rising.
        const float at = Lerp(-0.36f, 0.36f, (i + 1.f) / (grooves + 1));
        profile.insert(profile.end(), {{crown, at - 0.035f}, {crown - 0.045f, at}, {crown, at + 0.035f}});
    }
    profile.insert(profile.end(), {{crown, 0.36f}, {0.94f, 0.5f}});
    mesh.With(Rubber).Lathe(profile, Sides(fineness), 45);
    if (!hasLugs) return;
    const int count = fineness == Fineness::Showroom ? 16 : 8;
    Around(mesh, count, [&] {
        // The length shrinks with the count: 3.4 / count against a step of about 6.28 / count at
        // radius 1, so a little under half of the round stays open.
        mesh.Box({0.93f, 0.31f, 0}, {0.14f, 0.44f, 3.4f / count});
        if (fineness != Fineness::Showroom) return;
        // Half a step further, 11.25 degrees for 16 lugs, so the second row sits in the gaps of
        // the first.
        mesh.At(Compose(Vec3{0}, Euler(0, 180.f / count, 0)), [&] {
            mesh.Box({0.93f, -0.24f, 0}, {0.14f, 0.5f, 0.2f});
        });
    });
}

void AddSidewall(MeshBuilder& mesh, const Json& recipe, float rimRadius, Fineness fineness) {
    const int sides = Sides(fineness);
    // The shoulder repeats the last point of the tread's profile, and both use the same number of
    // sides, so the two surfaces meet. The bead lies slightly inside and below the rim's outer
    // edge, which hides the seam.
    const Vec2 bead{rimRadius - 0.01f, Face}, shoulder{0.94f, 0.5f};
    if (!recipe.Has("band")) return mesh.With(Rubber).Lathe({shoulder, bead}, sides);

    const Vec2 span = recipe["bandSpan"].As<Vec2>();
    // The span is a share of the way from bead to shoulder. With a rim of 0.7 the bead is at 0.69,
    // so a span of 0.2 to 0.6 gives a band from radius 0.74 to 0.84.
    const Vec2 inner = Lerp(bead, shoulder, span.x), outer = Lerp(bead, shoulder, span.y);
    const Brush band{recipe["band"].As<Color>(), {.glow = recipe.Get("glow", 0.3f), .paint = 0}};
    mesh.With(Rubber).Lathe({shoulder, outer}, sides);
    mesh.Lathe({inner, bead}, sides);
    const bool isDashed = recipe.Get("dashed", false);
    for (int side = 0; side < sides; ++side) {
        const float from = 360.f * side / sides, to = 360.f * (side + 1) / sides;
        // Tested on the angle where a side starts. With 36 sides, those from 0 to 110 are coloured
        // and those from 120 to 170 are rubber, twice around: two dashes of 120 degrees with gaps
        // of 60.
        mesh.With(isDashed && std::fmod(from, 180.f) > 110 ? Rubber : band);
        mesh.Quad(Polar(outer.x, from, outer.y), Polar(outer.x, to, outer.y), Polar(inner.x, to, inner.y),
                  Polar(inner.x, from, inner.y));
    }
}

// From the hub to the lip. `angles` and `widths` hold at the hub and at the lip.
void AddSpoke(MeshBuilder& mesh, float radius, const Vec2& angles, const Vec2& widths, float dish, Fineness fineness) {
    const bool isFine = fineness == Fineness::Showroom;
    const int steps = isFine ? 2 : 1;
    std::vector<MeshBuilder::Ring> rings;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        const float angle = Lerp(angles.x, angles.y, share), half = Lerp(widths.x, widths.y, share) / 2;
        // The depth fades with the square of the distance left to the lip. A dish of 0.14 gives
        // heights of 0.33 at the hub, 0.435 halfway and 0.47 at the lip; the coarse spoke has no
        // middle ring and runs straight.
        const Vec3 middle = Polar(Lerp(0.1f, radius - 0.03f, share), angle, Face - dish * (1 - share) * (1 - share));
        const Vec3 aside = Polar(half, angle + 90, 0), down{0, -0.16f, 0};
        MeshBuilder::Ring& ring = rings.emplace_back(MeshBuilder::Ring{middle - aside, middle + aside});
        if (!isFine) continue;
        // Wider, lower points at both ends of the ring give the spoke sloping flanks. They must go
        // on the outside to keep the ring's points in order across the spoke.
        ring.insert(ring.begin(), middle - aside * 1.35f + down);
        ring.push_back(middle + aside * 1.35f + down);
    }
    // Reversing the points flips the side that the lofted surface faces, so every ring has to be
    // turned alike.
    for (MeshBuilder::Ring& ring : rings) std::ranges::reverse(ring);
    mesh.Loft(rings, false);
}

// Only for the showroom, where the wheel stands still: the calliper would turn with it.
void AddBrake(MeshBuilder& mesh, float radius, int sides) {
    // The disc lies at 0.1, above the floor of the rim's well at 0.05, so it shows between the
    // spokes. The calliper's arc runs just above it.
    mesh.With(Alloy(Color::Hex(0x4B4F58))).Lathe({{radius, 0.1f}, {0, 0.1f}}, sides);
    std::vector<Vec3> arc;
    for (float angle = 110; angle <= 170; angle += 15) arc.push_back(Polar(radius - 0.02f, angle, 0.12f));
    mesh.With(Alloy(Color::Hex(0xE02028))).Tube(arc, 0.1f, 4, MeshBuilder::DefaultCrease);
}

}  // namespace

MeshData Tyre(const Json& recipe, int rimSize, Fineness fineness) {
    return Upright([&](MeshBuilder& mesh) {
        AddTread(mesh, recipe, fineness);
        AddSidewall(mesh, recipe, RimRadii[rimSize], fineness);
    });
}

MeshData Rim(const Json& recipe, int rimSize, Fineness fineness) {
    const float radius = RimRadii[rimSize], dish = recipe.Get("dish", 0.14f);
    const int sides = Sides(fineness);
    const bool isFine = fineness == Fineness::Showroom;
    const Brush alloy = Alloy(recipe["color"].As<Color>());
    Brush lip = Alloy(recipe.Get("lip", alloy.color));
    lip.finish.glow = recipe.Get("lipGlow", lip.finish.glow);
    const float lipWidth = recipe.Get("lipWidth", 0.055f);

    return Upright([&](MeshBuilder& mesh) {
        const Vec2 inside{radius - lipWidth, Face};
        mesh.With(lip).Lathe({{radius, Face + 0.03f}, inside}, sides);
        mesh.With(Coats::BrushOf(Coats::Trim)).Lathe({inside, {inside.x - 0.03f, 0.05f}, {0, 0.05f}}, sides);
        if (isFine) AddBrake(mesh, radius * 0.74f, sides);

        const Vec2 twist = recipe.Get("twist", Vec2{0}), widths = recipe["spokeWidth"].As<Vec2>();
        mesh.With(alloy);
        Around(mesh, recipe["spokes"].As<int>(), [&] {
            AddSpoke(mesh, radius, twist, widths, dish, fineness);
            // The mirrored twist makes a pair: angles of 0 at the hub and 12 at the lip give a V
            // that opens to 12 and -12.
            if (recipe.Get("paired", false)) AddSpoke(mesh, radius, -twist, widths, dish, fineness);
        });
        // Follows the dish so that the hub covers the spokes' inner ends. A dish of 0.14 puts its
        // top at 0.406, while the spokes start at 0.33.
        const float hub = recipe.Get("hub", 0.17f), hubHeight = Face - dish * 0.6f + 0.02f;
        mesh.Lathe({{hub + 0.02f, hubHeight - 0.08f}, {hub, hubHeight}, {0, hubHeight}}, sides / 2);
        if (!isFine) return;
        mesh.With(Alloy(recipe.Get("cap", Color::Hex(0x22242B))));
        mesh.Lathe({{0.09f, hubHeight}, {0.08f, hubHeight + 0.03f}, {0, hubHeight + 0.04f}}, 10);
    });
}

MeshData Plain(Fineness fineness) {
    return Upright([&](MeshBuilder& mesh) {
        const int sides = Sides(fineness);
        if (fineness == Fineness::Far) return mesh.With(Rubber).Lathe({{1, -0.5f}, {1, 0.5f}, {0, 0.5f}}, sides);
        mesh.With(Rubber).Lathe({{0, -0.5f}, {1, -0.5f}, {1, 0.42f}, {0.62f, 0.5f}}, sides);
        // A fan of two alternating greys, raised 0.02 in the middle, closes the hole that the
        // rubber profile leaves at 0.62. The alternation meets cleanly because each number of
        // sides is even.
        for (int side = 0; side < sides; ++side) {
            mesh.With(Alloy(Color::Hex(side % 2 == 0 ? 0xC9CED8 : 0x7D838F)));
            mesh.Triangle({0, 0.52f, 0}, Polar(0.62f, 360.f * side / sides, 0.5f),
                          Polar(0.62f, 360.f * (side + 1) / sides, 0.5f));
        }
    });
}

}  // namespace nm::WheelMeshes
