/*
 * Builds the arches that span the road at the finish and at checkpoints. Each is one mesh of
 * frame, lights and road markings, with a painted banner as a child object; the finish adds
 * confetti and fountains. Positions are relative to the road's centre line, with the road surface
 * at y = 0 and the arch at z = 0. The meshes and banner textures are statics, built on first use
 * and shared by later markers of the same kind.
 */
#include "art/props/race_markers.h"

#include "art/effects/effect_textures.h"
#include "art/effects/particles.h"
#include "art/geometry/mesh_builder.h"
#include "art/roads/road_piece.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_bitmap.h"

namespace nm {
namespace {

constexpr float Edge = RoadLayout::Width / 2;  // metres
// The legs are 1.6 wide, so their inner faces stand 0.1 outside the road.
constexpr float LegX = Edge + 0.9f;            // metres
// Low enough to stand in a tunnel.
constexpr float BannerBottom = 5.3f;  // metres
constexpr float BannerTop = 7.7f;     // metres
constexpr float OnRoad = 0.03f;       // metres
constexpr Size BannerSize{1024, 128};
constexpr Color Ink = Color::Hex(0x0B1020);
constexpr Color Cyan = Color::Hex(0x22D3FF);
constexpr Color Amber = Color::Hex(0xFFC41E);

// `patternAt` colours the two ends of the banner, by the distance from the nearer end and from the top.
TexturePtr Banner(std::string text, Color ground, std::function<Color(int, int)> patternAt) {
    // Captures by value, because the texture keeps the painter and may run it after the arguments
    // are gone.
    return std::make_shared<Texture>(BannerSize, [=] {
        constexpr int PatternWidth = 192;  // texels
        Bitmap banner{BannerSize};
        for (int y = 0; y < BannerSize.y; ++y) {
            for (int x = 0; x < BannerSize.x; ++x) {
                // Counting from the nearer end makes the two patterns mirror each other: x = 0 and
                // x = 1023 both give 0. The plain ground starts at 192.
                const int fromEnd = std::min(x, BannerSize.x - 1 - x);
                banner.at(x, y) = fromEnd < PatternWidth ? patternAt(fromEnd, y) : ground.Shaded(1 - y / 400.f);
            }
        }
        // The box spans x from 212 to 812, which keeps the text 20 texels clear of both patterns.
        // It overshoots the banner by 16 at top and bottom, so the text stays centred.
        PaintText(banner, text, {PatternWidth + 20, -16}, BannerSize - Size{2 * PatternWidth + 40, -32},
                  {.typeface = Typeface::BoldItalic, .size = 124, .outline = 4, .outlineColor = Ink});
        return banner;
    });
}

MeshPtr BannerMesh() {
    MeshBuilder mesh;
    // The second quad is turned, not mirrored, so the text can be read from both directions. At
    // 0.5 from the centre, both clear the beam, whose faces are at 0.4.
    for (const float turn : {0.f, 180.f}) {
        mesh.At(Compose(Vec3{0}, Euler(0, turn, 0)), [&] {
            mesh.Quad({-Edge, BannerTop, -0.5f}, {Edge, BannerTop, -0.5f}, {Edge, BannerBottom, -0.5f},
                      {-Edge, BannerBottom, -0.5f});
        });
    }
    return mesh.TakeMesh();
}

void AddArch(MeshBuilder& mesh, Color neon) {
    const Brush frame{Color::Hex(0x2A2F66), {.glow = 0.25f}}, light{neon, {.glow = 1}};
    mesh.With(frame).Box({0, (BannerBottom + BannerTop) / 2, 0}, {2 * LegX, BannerTop - BannerBottom + 0.2f, 0.8f});
    for (const float y : {BannerBottom - 0.14f, BannerTop + 0.14f})
        mesh.With(light).Box({0, y, 0}, {2 * LegX, 0.2f, 1.1f});
    mesh.Mirrored([&] {
        // Spans y from -1.5 to 8.3. The sunken foot leaves no gap where the ground falls away
        // beside the road.
        mesh.With(frame).BevelledBox({LegX, 3.4f, 0}, {1.6f, 9.8f, 1.6f}, 0.15f);
        // Gives six rings, from y = 1.2 to 7.45, each 0.04 proud of the leg.
        for (float y = 1.2f; y < BannerTop; y += 1.25f) mesh.With(light).Box({LegX, y, 0}, {1.68f, 0.5f, 1.68f});
    });
}

// The Y of both corners is a distance along the road, which is Z in the mesh.
void AddPatch(MeshBuilder& mesh, const Vec2& min, const Vec2& max) {
    mesh.Quad({min.x, OnRoad, max.y}, {max.x, OnRoad, max.y}, {max.x, OnRoad, min.y}, {min.x, OnRoad, min.y});
}

Brush Chequer(int column, int row) {
    return {(column + row) % 2 == 0 ? Colors::White : Ink, {.glow = 0.6f}};
}

// A flag that flies outwards from a pole on top of a leg.
void AddFlag(MeshBuilder& mesh) {
    constexpr float Square = 0.55f, Top = 12;  // metres
    mesh.With({Color::Hex(0xD0D4DC)}).Cylinder({LegX, BannerTop, 0}, {LegX, Top + 0.2f, 0}, 0.08f, 0.06f, 5);
    const auto at = [](int column, int row) {
        // The sine is 0 at column 0, so the flag's inner edge stays straight on the pole; further
        // out it ripples and sags by 0.07 a column. Neighbouring squares compute their shared
        // corners from the same indices, so no gaps open between them.
        const float wave = std::sin(column * 1.3f);
        return Vec3{LegX + column * Square, Top - row * Square - column * 0.07f + wave * 0.1f, wave * 0.3f};
    };
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 4; ++row) {
            mesh.With(Chequer(column, row));
            mesh.Quad(at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1));
        }
    }
}

MeshPtr FinishMesh() {
    constexpr int Columns = 18;
    constexpr float Square = RoadLayout::Width / Columns, Long = 1.6f * Square;  // metres
    MeshBuilder mesh;
    AddArch(mesh, Amber);
    mesh.Mirrored([&] { AddFlag(mesh); });
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Columns run from -Edge to exactly +Edge, and the four rows lie evenly about z = 0,
            // two on either side of the arch.
            const Vec2 corner{column * Square - Edge, (row - 2) * Long};
            AddPatch(mesh.With(Chequer(column, row)), corner, corner + Vec2{Square, Long});
        }
    }
    return mesh.TakeMesh();
}

MeshPtr CheckpointMesh() {
    MeshBuilder mesh;
    AddArch(mesh, Cyan);
    // The stripes cover z from -1.6 to -0.6 and from 0.6 to 1.6, so they too are centred under the
    // arch.
    for (const float z : {-1.6f, 0.6f}) AddPatch(mesh.With({Cyan, {.glow = 0.9f}}), {-Edge, z}, {Edge, z + 1});
    return mesh.TakeMesh();
}

GameObject& AddMarker(GameObject& parent, std::string name, MeshPtr mesh, TexturePtr banner) {
    static const MeshPtr bannerMesh = BannerMesh();
    GameObject& marker = parent.CreateChild(std::move(name));
    // The flags are single sheets, so they need the double-sided material to be seen from both
    // directions.
    marker.AddComponent<MeshRenderer>(std::move(mesh), Material{.doubleSided = true}).castsShadows = true;
    marker.CreateChild("Banner").AddComponent<MeshRenderer>(
        bannerMesh, Material{.shading = Shading::Unlit, .texture = std::move(banner), .decal = true});
    return marker;
}

GameObject& AddConfetti(GameObject& parent) {
    // No piece lives less than 2.5 seconds, so by then the burst and the steady flow add up to 600
    // + 220 * 2.5 = 1150, still within maxParticles.
    ParticleSystem& confetti = AddParticles(
        parent, "Confetti",
        {.rate = 220,
         .burst = 600,
         .duration = 3,
         .maxParticles = 1200,
         .box = {RoadLayout::Width, 7, 110},
         .cone = 180,
         .lifetime = {2.5f, 4},
         .speed = {1, 5},
         .size = {0.2f, 0.34f},
         .spin = {-500, 500},
         .acceleration = {0, -3.5f, 0},
         .drag = 1.6f,
         .color = FadingOut(Colors::White, 0.85f),
         .tints = {Amber, Cyan, Color::Hex(0xFF4757), Color::Hex(0xB4FA45), Color::Hex(0xC98BFF), Colors::White}},
        EffectTextures::paper(), Blend::Transparent);
    // Switched off before playOnEnable is set, so that building the gantry does not set it off.
    // Activating the returned object starts the show.
    confetti.SetActive(false);
    confetti.settings.playOnEnable = true;
    // Half the length of the box, so the confetti fills the road from the arch to 110 metres
    // beyond it in +Z.
    confetti.transform().SetLocalPosition({0, 5.5f, 55});
    return confetti.gameObject();
}

ParticleSystem& AddFountain(GameObject& parent, const Vec3& position) {
    ParticleSystem& fountain = AddParticles(parent, "Fountain",
                                            {.rate = 110,
                                             .burst = 20,
                                             .duration = 2.5f,
                                             .cone = 9,
                                             .lifetime = {0.6f, 1},
                                             .speed = {9, 17},
                                             .size = {0.4f, 0.8f},
                                             .acceleration = {0, -12, 0},
                                             .color = FadingOut(),
                                             .tints = {Amber, Color::Hex(0xFFF3C0)}},
                                            EffectTextures::star());
    fountain.transform().SetLocalPosition(position);
    // Tips the emitter's forward axis upwards. A star with the top speed of 17 and a full second
    // of life climbs at most 17 - 12 / 2 = 11 metres.
    fountain.transform().SetLocalEulerAngles({-90, 0, 0});
    return fountain;
}

}  // namespace

FinishGantry BuildFinishGantry(GameObject& parent) {
    static const MeshPtr mesh = FinishMesh();
    static const TexturePtr banner =
        Banner("FINISH", Color::Hex(0xF0283C), [](int x, int y) { return Chequer(x / 32, y / 32).color; });
    GameObject& root = AddMarker(parent, "Finish gantry", mesh, banner);
    FinishGantry gantry{&root, &AddConfetti(root), {}};
    // One pair of fountains stands 3 metres on the -Z side of the arch, the other 14 metres on the
    // +Z side; the list holds them pair by pair.
    for (const float z : {-3.f, 14.f}) {
        for (const float x : {-Edge, Edge}) gantry.fountains.push_back(&AddFountain(root, {x, 0.8f, z}));
    }
    return gantry;
}

GameObject& BuildCheckpoint(GameObject& parent) {
    static const MeshPtr mesh = CheckpointMesh();
    static const TexturePtr banner = Banner("CHECKPOINT", Color::Hex(0x1668E8), [](int x, int y) {
        // Draws chevrons whose tips lie at mid-height and point at the text. A band that starts at
        // x = 64 on row 64 starts at x = 48 on row 48, so it trails back towards the banner's end.
        return (x + std::abs(y - BannerSize.y / 2)) / 32 % 2 == 0 ? Cyan : Ink;
    });
    return AddMarker(parent, "Checkpoint", mesh, banner);
}

}  // namespace nm
