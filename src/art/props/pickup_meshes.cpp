/*
 * Turns a pickup kind into a mesh by looking up a builder function, which adds coloured solids to
 * a MeshBuilder. Fronts face -Z, and OnBothFaces repeats the flat details on the back. Details are
 * stacked in small steps of depth, because surfaces that share a plane would flicker. Meshes are
 * made afresh at each call, so a caller that needs one often should keep it.
 */
#include "art/props/pickup_meshes.h"

namespace nm {
namespace {

// Pickups partly shine by themselves, so that they are as bright at night as by day.
constexpr Brush Candy(uint32_t rgb, float glow = 0.72f) {
    return {Color::Hex(rgb), {.gloss = 0.45f, .glow = glow}};
}

constexpr Brush Gold = Candy(0xFFD21E);
constexpr Brush White = Candy(0xFFFFFF, 0.75f);
constexpr Brush Steel = Candy(0xDCE4F5);

// Runs `build` for the side that faces -Z, and again turned round.
void OnBothFaces(MeshBuilder& mesh, const std::function<void()>& build) {
    // The half turn takes z = -0.09 to z = 0.09 and x to -x, so a sign still reads the right way
    // round from behind. A mirror image would be reversed.
    build();
    mesh.At(Compose(Vec3{0}, Euler(0, 180, 0)), build);
}

Outline Star(float radius) {
    Outline star = Outlines::Ellipse(Vec2{0}, Vec2{radius}, 10, 90);
    // Pulling in every second of the ten points leaves five tips. This scales about the origin, so
    // the outline must be centred there. Star(0.42f) has its notches at a radius of about 0.2.
    for (size_t i = 1; i < star.size(); i += 2) star[i] *= 0.48f;
    return star;
}

// The rim ends at z = -0.08 and the face lies at -0.09, so whatever is laid on the face must reach
// beyond -0.09.
void AddDisc(MeshBuilder& mesh, float radius, const Brush& rim, const Brush& face, int sides) {
    mesh.With(rim).Extrude(Outlines::Ellipse(Vec2{0}, Vec2{radius}, sides), -0.08f, 0.08f);
    OnBothFaces(mesh, [&] { mesh.With(face).Polygon(Outlines::Ellipse(Vec2{0}, Vec2{radius * 0.8f}, sides), -0.09f); });
}

void AddCoin(MeshBuilder& mesh) {
    AddDisc(mesh, 0.64f, Gold, Candy(0xF59300), 14);
    OnBothFaces(mesh, [&] { mesh.With(Candy(0xFFF3A0, 0.8f)).Polygon(Star(0.42f), -0.11f); });
}

void AddDiamond(MeshBuilder& mesh) {
    constexpr int Sides = 8;
    constexpr uint32_t Facets[] = {0x0A9BF0, 0x5CD6FF, 0x25B4F7, 0xD6F8FF};
    const auto around = [](float step, float radius, float y) {
        return Euler(0, 360 * step / Sides, 0) * Vec3{0, y, radius};
    };
    // The upper ring is half a step out of phase with the girdle, so upright and inverted
    // triangles alternate between them. Sides must stay even, or the first and last sides would
    // get the same shades.
    for (int i = 0; i < Sides; ++i) {
        const Vec3 left = around(i, 0.75f, 0.2f), right = around(i + 1, 0.75f, 0.2f);
        const Vec3 top = around(i + 0.5f, 0.45f, 0.58f), nextTop = around(i + 1.5f, 0.45f, 0.58f);
        mesh.With(Candy(Facets[i % 2], 0.75f)).Triangle({0, -0.72f, 0}, right, left);
        // An even side takes shade 0 below the girdle and 2 above it; an odd side takes 1 for
        // both.
        mesh.With(Candy(Facets[2 - i % 2], 0.75f)).Triangle(left, right, top);
        mesh.With(Candy(Facets[3], 0.75f)).Triangle(right, nextTop, top);
        mesh.Triangle(top, nextTop, {0, 0.58f, 0});
    }
}

void AddNitro(MeshBuilder& mesh) {
    const Outline bolt{{0.1f, 0.36f}, {-0.2f, -0.06f}, {-0.02f, -0.06f}, {-0.1f, -0.4f}, {0.2f, 0.05f}, {0.02f, 0.05f}};
    mesh.At(Compose({0, -0.05f, 0}, Euler(0, 0, -16)), [&] {
        mesh.With(Candy(0x1F6BF2));
        mesh.Lathe({{0, -0.78f}, {0.33f, -0.78f}, {0.4f, -0.68f}, {0.4f, 0.3f}, {0.3f, 0.52f}, {0.12f, 0.64f}}, 12, 60);
        mesh.With(Candy(0x7DEBFF));
        for (const float y : {-0.66f, 0.2f}) mesh.Lathe({{0.41f, y}, {0.41f, y + 0.09f}}, 12);
        mesh.With(Steel).Cylinder({0, 0.6f, 0}, {0, 0.84f, 0}, 0.12f, 0.12f, 8);
        mesh.With(Candy(0xFF3048)).Cylinder({0, 0.84f, 0}, {0, 0.95f, 0}, 0.24f, 0.2f, 8);
        OnBothFaces(mesh, [&] {
            // Lowered by 0.17, the bolt spans y from -0.57 to 0.19 and just fits between the two
            // bands. Its back, at z = -0.3, is buried in the body, whose radius is 0.4.
            mesh.At(Compose({0, -0.17f, 0}), [&] { mesh.With(Candy(0xFFF04A, 0.9f)).Extrude(bolt, -0.44f, -0.3f); });
        });
    });
}

void AddShield(MeshBuilder& mesh) {
    const Outline shield{{0, 0.85f},  {0.3f, 0.68f},   {0.7f, 0.6f}, {0.68f, 0},    {0.45f, -0.5f},
                         {0, -0.88f}, {-0.45f, -0.5f}, {-0.68f, 0},  {-0.7f, 0.6f}, {-0.3f, 0.68f}};
    mesh.With(Steel).Extrude(shield, -0.09f, 0.09f);
    mesh.With(Candy(0x45C80A)).Extrude(Outlines::Grown(shield, -0.12f), -0.14f, 0.14f);
    OnBothFaces(mesh, [&] { mesh.With(White).Polygon(Star(0.38f), -0.16f); });
}

void AddMagnet(MeshBuilder& mesh) {
    constexpr float Reach = 0.5f, Thickness = 0.38f;  // metres
    std::vector<Vec2> bend{{-Reach, 0.35f}};
    // Steps of 20 degrees land exactly on 360. With a step that does not divide 180, the arc would
    // stop short and the right leg would slant.
    for (int angle = 180; angle <= 360; angle += 20) {
        bend.push_back(Vec2{std::cos(angle * DegToRad), std::sin(angle * DegToRad)} * Reach - Vec2{0, 0.1f});
    }
    bend.emplace_back(Reach, 0.35f);
    mesh.At(Compose(Vec3{0}, Euler(0, 0, -20)), [&] {
        mesh.With(Candy(0xF51E3C)).Extrude(Outlines::Stroke(bend, Thickness), -0.17f, 0.17f);
        // The tips reach from y = 0.35, where the stroke ends, to 0.71, and are as deep as the
        // stroke.
        mesh.Mirrored([&] { mesh.With(White).Box({Reach, 0.53f, 0}, {Thickness, 0.36f, 0.34f}); });
    });
}

void AddDoubleReward(MeshBuilder& mesh) {
    const std::vector<Vec2> two{{0.03f, 0.17f}, {0.1f, 0.3f},  {0.24f, 0.35f}, {0.38f, 0.29f},
                                {0.42f, 0.15f}, {0.34f, 0.0f}, {0.05f, -0.3f}};
    const std::vector<std::vector<Vec2>> strokes{
        two, {{0, -0.31f}, {0.5f, -0.31f}}, {{-0.5f, 0.12f}, {-0.14f, -0.32f}}, {{-0.5f, -0.32f}, {-0.14f, 0.12f}}};
    AddDisc(mesh, 0.85f, Gold, Candy(0x7A30F0), 20);
    OnBothFaces(mesh, [&] {
        for (const auto& stroke : strokes) mesh.With(White).Extrude(Outlines::Stroke(stroke, 0.15f), -0.15f, -0.09f);
    });
}

void AddGiftBox(MeshBuilder& mesh) {
    mesh.With(Candy(0xE8208C, 0.62f)).Box({0, -0.2f, 0}, {1, 0.85f, 1});
    mesh.With(Candy(0xFF5AB4, 0.62f)).Box({0, 0.3f, 0}, {1.14f, 0.26f, 1.14f});
    mesh.With(Gold);
    for (const float turn : {0.f, 90.f}) {
        // The ribbons are 0.03 longer than the box and the lid, so they stand out by 0.015 at
        // either end.
        mesh.At(Compose(Vec3{0}, Euler(0, turn, 0)), [&] {
            mesh.Box({0, -0.2f, 0}, {0.24f, 0.88f, 1.03f});
            mesh.Box({0, 0.3f, 0}, {0.24f, 0.29f, 1.17f});
        });
    }
    mesh.Mirrored([&] {
        mesh.Tube({{0, 0.45f, 0}, {0.16f, 0.76f, 0}, {0.38f, 0.82f, 0}, {0.44f, 0.6f, 0}, {0.05f, 0.46f, 0}}, 0.08f, 5);
    });
}

}  // namespace

MeshPtr PickupMesh(PickupKind kind) {
    // Indexed by the value of PickupKind, so the order must follow the enum. A kind added without
    // a builder would leave a null entry here and crash when it is called.
    constexpr void (*Builders[PickupKindCount])(MeshBuilder&) = {AddCoin,   AddDiamond,      AddNitro,  AddShield,
                                                                 AddMagnet, AddDoubleReward, AddGiftBox};
    MeshBuilder mesh;
    Builders[static_cast<int>(kind)](mesh);
    return mesh.TakeMesh();
}

MeshPtr LetterTileMesh() {
    constexpr float Half = 0.72f, Depth = 0.12f;  // metres
    const Outline face = Outlines::Rectangle(Vec2{-Half}, Vec2{Half});
    MeshBuilder mesh;
    // The frame has no texture coordinates, and so takes the colour of the texture's corner.
    mesh.With(Candy(0xFFFFFF)).Extrude(Outlines::Rounded(Outlines::Grown(face, 0.12f), 0.22f, 3), -Depth, Depth);
    OnBothFaces(mesh, [&] {
        const float z = -Depth - 0.02f;
        mesh.With({Colors::White, {.glow = 1}});
        mesh.Quad({-Half, Half, z}, {Half, Half, z}, {Half, -Half, z}, {-Half, -Half, z});
    });
    return mesh.TakeMesh();
}

}  // namespace nm
