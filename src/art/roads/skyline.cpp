#include "art/roads/skyline.h"

#include "art/roads/prop.h"
#include "art/roads/road_textures.h"
#include "art/roads/surfaces.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

namespace nm {
namespace {

// Only directions matter, so the skyline is drawn on a ball around the camera, inside all that dissolves.
constexpr float Radius = 200;  // metres
// The share of its clarity that a range keeps at its foot, where the haze is thickest.
constexpr float ClarityAtFoot = 0.35f;
// The camera looks down the road nearly all the time, so the ranges behind it are a mesh of their own.
constexpr float AheadAngle = 80;  // degrees

float ClarityOf(const RoadStyle& style) {
    constexpr float ClearAir = 1500;  // metres
    return std::min(style.atmosphere.fogEnd / ClearAir, 1.f);
}

void AddRange(MeshData& ahead, MeshData& behind, const Json& range, const RoadStyle& style, PropLibrary& props,
              Random& random) {
    const std::vector<Prop>& variants = props.Variants(range["prop"]);
    const int count = range["count"].As<int>();
    const float clarity = range["clarity"].As<float>() * ClarityOf(style);
    for (int i = 0; i < count; ++i) {
        const Prop& prop = random.Pick(variants);
        const float bearing = 360 * (i + random.Range(0.1f, 0.9f)) / count - 180;
        const Vec3 foot =
            Euler(0, bearing, 0) * Axis::Forward * range["distance"].As<float>() * random.Range(0.9f, 1.1f);
        const Vec3 scale =
            range["scale"].As<Vec3>() * random.Range(0.7f, 1.25f) * Vec3{1, random.Range(0.75f, 1.2f), 1};
        MeshData shape;
        shape.Append(prop.facades.indices.empty() ? prop.meshes[0] : prop.facades,
                     Compose(foot, Euler(0, random.Range(0.f, 360.f), 0), scale));
        for (Vertex& vertex : shape.vertices) {
            const float height = vertex.position.y / (prop.bounds.max.y * scale.y);
            vertex.color.a = ToByte(clarity * Lerp(ClarityAtFoot, 1.f, height * 1.4f));
        }
        (std::abs(bearing) < AheadAngle ? ahead : behind).Append(shape);
    }
}

// Keeps the triangles that face the camera, nearest first.
MeshData Flattened(const MeshData& ranges) {
    std::vector<std::pair<float, size_t>> seen;
    for (size_t i = 0; i < ranges.indices.size(); i += 3) {
        const auto corner = [&](int which) { return ranges.vertices[ranges.indices[i + which]].position; };
        const Vec3 sum = corner(0) + corner(1) + corner(2);
        if (glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), sum) >= 0) continue;
        seen.emplace_back(glm::length(Vec2{sum.x, sum.z}), i);
    }
    std::ranges::sort(seen);
    MeshData flat{ranges.vertices, {}};
    for (const auto& [distance, first] : seen)
        flat.indices.insert(flat.indices.end(), &ranges.indices[first], &ranges.indices[first] + 3);
    for (Vertex& vertex : flat.vertices) vertex.position = Normalized(vertex.position) * Radius;
    return flat;
}

// The land below the horizon, into which the road runs out.
MeshData Plain(const RoadStyle& style) {
    constexpr int Sides = 24;
    constexpr float Dips[] = {88, 8, 0};  // degrees below the horizon
    constexpr float Clarities[] = {1, 0.6f, 0.16f};
    MeshData plain;
    AddGrid(plain, Sides + 1, std::size(Dips), [&](int side, int row) {
        return Vertex{.position = Euler(Dips[row], 360.f * (side % Sides) / Sides, 0) * Axis::Forward * Radius,
                      .color = style["groundFar"].WithAlpha(Clarities[row] * ClarityOf(style))};
    });
    return plain;
}

void Show(GameObject& parent, MeshData mesh, const Material& material) {
    parent.CreateChild("Skyline").AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
}

}  // namespace

void BuildSkyline(GameObject& parent, const RoadStyle& style) {
    PropLibrary props{style};
    Random random{static_cast<uint64_t>(style.map.Get("skylineSeed", 1))};
    MeshData ahead, behind;
    for (const Json& range : style.map["skyline"].Items()) AddRange(ahead, behind, range, style, props, random);

    Material material{.blend = Blend::Backdrop};
    Show(parent, Plain(style), material);
    material.order = 1;
    if (style.map.Get("skylineOfTowers", false)) {
        material.shading = Shading::Unlit;
        material.texture = RoadTextures::facade();
    }
    for (MeshData* half : {&ahead, &behind}) {
        if (style.weather == Weather::Snow) CoverWithSnow(*half, style["snow"]);
        Show(parent, Flattened(*half), material);
    }
}

}  // namespace nm
