/*
 * Turns the lamp faces and bounds that a VehicleMesher leaves into glowing and shading meshes. The
 * constructor sorts lamp faces by side and end, lights them in a core colour and hangs a soft quad
 * beyond each group, then lays flat pools of light and rings of shade just over the road. The
 * colours sit in the vertices, so the materials given in AddLamp and AddShadow only choose how
 * they blend. The meshes are built once, and can then be hung under as many objects as needed.
 */
#include "art/cars/vehicle_lights.h"

#include "engine/render/builtin_textures.h"

namespace nm {
namespace {

// Shades lie at this height and pools of light at twice it, so that neither flickers against the
// road or the other.
constexpr float AboveRoad = 0.02f;  // metres
constexpr Color HeadColor = Color::Hex(0xFFF1D6);
constexpr Color TailColor = Color::Hex(0xFF2018);
constexpr Color BlinkerColor = Color::Hex(0xFFA81E);

// The faces of a lamp mesh that lie on one side (-1 or 1, 0 for both) and at one end.
MeshData Quarter(const MeshData& lamps, float side, float end) {
    // All the vertices are copied so that the indices can be taken over unchanged.
    MeshData part{lamps.vertices, {}};
    for (size_t i = 0; i < lamps.indices.size(); i += 3) {
        Vec3 sum{0};
        for (size_t k = i; k < i + 3; ++k) sum += lamps.vertices[lamps.indices[k]].position;
        // The sum of three corners has the sign of the face's middle. Corners at x 0.5, 0.6 and
        // 0.7 sum to 1.8, which fails for side -1. A 0 makes the product 0 and lets both sides
        // pass, as does a face exactly on the middle line.
        if (sum.x * side < 0 || sum.z * end < 0) continue;
        part.indices.insert(part.indices.end(), &lamps.indices[i], &lamps.indices[i] + 3);
    }
    return Welded(part);
}

// Lights the lamp's own faces, and hangs a glow off the end of the vehicle that it lies at.
void AddLit(MeshBuilder& mesh, MeshData lamp, Color core, Color glow, float spread) {
    // A vehicle may lack this lamp, and without faces there are no bounds to hang a glow on.
    if (lamp.indices.empty()) return;
    const Bounds bounds = lamp.ComputeBounds();
    for (Vertex& vertex : lamp.vertices) {
        // The body has the same faces, so these stand 6 mm proud of them. With one texture point
        // for all corners, the soft dot leaves no pattern on the lamp.
        vertex = {vertex.position + vertex.normal * 0.006f, vertex.normal, Vec2{0.5f}, core};
    }
    mesh.Append(lamp);
    // A lamp 0.4 wide and 0.1 high with a spread of 0.55 gets a glow reaching 0.79 sideways and
    // 0.61 up and down from its middle.
    const Vec2 middle{bounds.center()}, half = Vec2{bounds.size()} * 0.6f + spread;
    const float z = bounds.center().z < 0 ? bounds.min.z - 0.1f : bounds.max.z + 0.1f;
    const Vec2 min = middle - half, max = middle + half;
    mesh.With({glow}).Quad({min.x, max.y, z}, {max, z}, {max.x, min.y, z}, {min, z});
}

// Each side is lit by itself: taken together, the two lamps would share one wide glow in the
// middle of the vehicle.
void AddPair(MeshBuilder& mesh, const MeshData& lamps, Color core, Color glow, float spread) {
    for (const float side : {-1.f, 1.f}) AddLit(mesh, Quarter(lamps, side, 0), core, glow, spread);
}

void AddPool(MeshBuilder& mesh, float fromZ, float toZ, float halfWidth, Color color) {
    const float y = 2 * AboveRoad;
    mesh.With({color}).Quad({-halfWidth, y, toZ}, {halfWidth, y, toZ}, {halfWidth, y, fromZ}, {-halfWidth, y, fromZ});
}

// Front and rear are lit apart, so that each end gets its own glow.
MeshPtr Blinker(const MeshData& lamps, float side) {
    MeshBuilder mesh;
    for (const float end : {-1.f, 1.f}) AddLit(mesh, Quarter(lamps, side, end), BlinkerColor, BlinkerColor, 0.26f);
    return mesh.TakeMesh();
}

MeshPtr Beacon(const MeshData& lamps, Color color) {
    if (lamps.indices.empty()) return nullptr;
    MeshBuilder mesh;
    AddPair(mesh, lamps, color + Color{0.3f, 0.3f, 0.3f, 0}, color, 0.4f);
    return mesh.TakeMesh();
}

// Dark under the body, and fading out in two steps beyond it.
MeshPtr Shade(const Rect& under, float darkness) {
    struct Level {
        float reach, share;
    };
    // With a darkness of 0.8 the rings get alphas of 0.8, 0.44, 0.128 and 0. The last must be 0,
    // or the shade would end in a visible edge.
    constexpr Level Levels[] = {{-0.2f, 1}, {0.08f, 0.55f}, {0.26f, 0.16f}, {0.5f, 0}};
    const Outline core = Outlines::Rounded(Outlines::Rectangle(under.min, under.max), 0.45f, 2);
    // Rings are joined point by point, which needs Grown to return as many points as it is given.
    const auto count = static_cast<uint32_t>(core.size());
    MeshData mesh;
    for (const Level& level : Levels) {
        const auto outer = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec2& point : Outlines::Grown(core, level.reach)) {
            mesh.vertices.push_back(
                {.position = {point.x, AboveRoad, point.y}, .color = Colors::Black.WithAlpha(darkness * level.share)});
        }
        for (uint32_t i = 0; i < count; ++i) {
            // On the first ring inner wraps round below zero, but that ring does not use it.
            const uint32_t next = (i + 1) % count, inner = outer - count;
            // Later rings are joined to the one before by two triangles a side. The first is
            // filled as a fan from its point 0, leaving out the two sides that touch that point.
            if (outer > 0) {
                mesh.indices.insert(mesh.indices.end(),
                                    {inner + i, outer + next, outer + i, inner + i, inner + next, outer + next});
            } else if (i > 0 && next > 0) {
                mesh.indices.insert(mesh.indices.end(), {0, next, i});
            }
        }
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

VehicleLights::VehicleLights(const VehicleMeshes& meshes) {
    const Bounds& bounds = meshes.mounts.bounds;
    // The mesher makes an entry for each lamp coat, if an empty one, so at() finds them all.
    const MeshData tail = Quarter(meshes.lamps.at(Coats::Tail), 0, -1);
    MeshBuilder mesh;
    AddPair(mesh, Quarter(meshes.lamps.at(Coats::Head), 0, 1), HeadColor, HeadColor, 0.55f);
    AddPair(mesh, tail, Color::Hex(0x500C04), TailColor.WithAlpha(0.4f), 0.22f);
    AddPool(mesh, bounds.max.z - 3, bounds.max.z + 24, 4.4f, HeadColor.WithAlpha(0.34f));
    night = mesh.TakeMesh();

    // The same builder goes on to the brakes, which relies on TakeMesh having emptied it. The tail
    // lamps are in both meshes, and as lamps blend additively, braking at night brightens them.
    AddPair(mesh, tail, Color::Hex(0xFF3418), TailColor.WithAlpha(0.75f), 0.26f);
    AddPool(mesh, bounds.min.z - 1.6f, bounds.min.z + 0.8f, 1.6f, TailColor.WithAlpha(0.4f));
    brakes = mesh.TakeMesh();

    leftBlinker = Blinker(meshes.lamps.at(Coats::Amber), -1);
    rightBlinker = Blinker(meshes.lamps.at(Coats::Amber), 1);
    redBeacon = Beacon(meshes.lamps.at(Coats::Red), Color::Hex(0xFF1820));
    blueBeacon = Beacon(meshes.lamps.at(Coats::Blue), Color::Hex(0x1850FF));

    const Rect under{{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
    shadow = Shade(under, 0.8f);
    // The shade is stretched backwards by one and a half times the height: 1.8 m for a vehicle 1.2
    // m high.
    longShadow = Shade({under.min - Vec2{0, 1.5f * bounds.max.y}, under.max}, 0.55f);
}

MeshPtr VehicleLights::Underglow(const Bounds& bounds, Color color) {
    MeshBuilder mesh;
    // The bounds are scaled about the origin, so a craft from -2 to 2 along Z is lit from -3.2 to
    // 3.2.
    AddPool(mesh, bounds.min.z * 1.6f, bounds.max.z * 1.6f, bounds.max.x * 1.8f, color.WithAlpha(0.3f));
    return mesh.TakeMesh();
}

GameObject& VehicleLights::AddLamp(GameObject& parent, std::string name, MeshPtr mesh) {
    GameObject& lamp = parent.CreateChild(std::move(name));
    lamp.SetActive(false);
    // Additive light can only brighten what is behind it. Glows are single flat quads, which would
    // vanish from one side if they were not double-sided.
    lamp.AddComponent<MeshRenderer>(std::move(mesh), Material{.shading = Shading::Unlit,
                                                              .blend = Blend::Additive,
                                                              .texture = BuiltinTextures::softDot(),
                                                              .doubleSided = true,
                                                              .decal = true});
    return lamp;
}

GameObject& VehicleLights::AddShadow(GameObject& parent, std::string name, MeshPtr mesh) {
    GameObject& shadow = parent.CreateChild(std::move(name));
    // This needs true transparency, since black added to the road would change nothing.
    shadow.AddComponent<MeshRenderer>(
        std::move(mesh), Material{.shading = Shading::Unlit, .blend = Blend::Transparent, .decal = true, .order = -1});
    return shadow;
}

}  // namespace nm
