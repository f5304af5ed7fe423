#include "art/roads/piece_meshes.h"

#include "art/roads/carriageway.h"
#include "art/roads/road_textures.h"
#include "art/roads/roadside.h"
#include "art/roads/sign_atlas.h"
#include "art/roads/surfaces.h"
#include "art/roads/tunnel.h"

namespace nm {
namespace {

// From the nearest point of a piece, where the second and third levels of detail take over.
constexpr float MiddleDistance = 85;  // metres
constexpr float FarDistance = 200;    // metres
constexpr int BarrierCuts[DetailLevels] = {16, 10, 5};
// Between the scenery densities of the two lowest qualities.
constexpr float Optional = 0.55f;

// Bakes the pools of the lamps into the vertices, so that any number of them cost nothing to draw.
void LightByLamps(MeshData& mesh, const std::vector<Prop::Light>& lights, float power) {
    constexpr float Brightness = 1.8f;
    for (Vertex& vertex : mesh.vertices) {
        if (vertex.finish.b == 255) continue;
        Color sum = Colors::Clear;
        for (const Prop::Light& light : lights) {
            const Vec3 offset = vertex.position - light.position;
            if (std::abs(offset.x) >= light.reach) continue;
            // The lamps along the road repeat, so a pool that leaves by one end of a piece comes in by the other.
            const float along = std::remainder(offset.z, RoadLayout::PieceLength);
            sum = sum +
                  light.color * SmoothStep(light.reach, 0, glm::length(Vec3{offset.x, std::max(offset.y, 0.f), along}));
        }
        if (sum.a <= 0) continue;
        // What stands upright catches less than the ground.
        const float share = std::min(sum.a, 1.f) * power * Lerp(0.45f, 1.f, vertex.normal.y);
        vertex.color = vertex.color.ToColor() * Lerp(Colors::White, (sum * (1 / sum.a)).Shaded(Brightness), share);
        vertex.finish.b = std::max(vertex.finish.b, ToByte(share));
    }
}

// Cars look ahead and outwards from the road, so this order draws what hides before what is hidden. It sorts by bands,
// which keeps triangles that share vertices together.
void SortNearToFar(MeshData& mesh) {
    constexpr float Band = 12;  // metres
    std::map<int, std::vector<uint32_t>> bands;
    for (auto first = mesh.indices.begin(); first != mesh.indices.end(); first += 3) {
        const Vec3& corner = mesh.vertices[*first].position;
        std::vector<uint32_t>& band = bands[FloorToInt((corner.z + 2 * std::abs(corner.x)) / Band)];
        band.insert(band.end(), first, first + 3);
    }
    auto next = mesh.indices.begin();
    for (const auto& [depth, band] : bands) next = std::ranges::copy(band, next).out;
}

// Weathers and lights the raw meshes of a piece, and makes its parts of them.
class Finisher {
public:
    Finisher(const RoadStyle& style, PieceMeshes& piece) : style(style), piece(piece) {}

    MeshPtr Lit(MeshData mesh) const {
        if (piece.hasTunnel) Tunnel::Light(mesh, style);
        return Shared(ByLamps(std::move(mesh)));
    }

    MeshPtr Weathered(MeshData mesh) const {
        if (piece.hasTunnel) Tunnel::Light(mesh, style);
        if (style.weather == Weather::Snow) CoverWithSnow(mesh, style["snow"]);
        SortNearToFar(mesh);
        return Shared(ByLamps(std::move(mesh)));
    }

    static MeshPtr Shared(MeshData mesh) {
        return mesh.indices.empty() ? nullptr : std::make_shared<Mesh>(std::move(mesh));
    }

    void Add(PieceMeshes::Part part) const {
        if (part.mesh) piece.parts.push_back(std::move(part));
    }

private:
    MeshData ByLamps(MeshData mesh) const {
        if (style.lampsOn()) LightByLamps(mesh, piece.lights, style.lampPower);
        return mesh;
    }

    const RoadStyle& style;
    PieceMeshes& piece;
};

void AddRoadside(const Finisher& finish, Roadside& side) {
    const MeshPtr coarsest = finish.Weathered(std::move(side.beside[2]));
    finish.Add({.name = "Beside",
                .layer = Layer::Middle,
                .material = {},
                .mesh = finish.Weathered(std::move(side.beside[0])),
                .farMeshes = {{MiddleDistance, finish.Weathered(std::move(side.beside[1]))}, {FarDistance, coarsest}},
                .shadowMesh = coarsest});
    for (const auto& [meshes, detail] : {std::pair{&side.beyond, 0.f}, {&side.filler, Optional}}) {
        finish.Add({.name = "Beyond",
                    .layer = Layer::Far,
                    .material = {},
                    .mesh = finish.Weathered(std::move((*meshes)[1])),
                    .farMeshes = {{MiddleDistance, finish.Weathered(std::move((*meshes)[2]))}},
                    .receivesShadows = false,
                    .detail = detail});
    }
    finish.Add({.name = "Clutter",
                .layer = Layer::Near,
                .material = {},
                .mesh = finish.Weathered(std::move(side.clutter)),
                .farMeshes = {{MiddleDistance, nullptr}},
                .detail = Optional});
    finish.Add({"Signs",
                Layer::Middle,
                {.texture = SignAtlas::shared().texture(), .decal = true},
                Finisher::Shared(std::move(side.signs))});
    finish.Add({"Facades",
                Layer::Far,
                {.shading = Shading::Unlit, .texture = RoadTextures::facade()},
                Finisher::Shared(std::move(side.facades))});
}

}  // namespace

PieceMeshes ComposePiece(const RoadStyle& style, PropLibrary& props, const Json& recipe, bool oneWay, uint64_t seed) {
    Random random{seed};
    const float noise = random.Range(0.f, 200.f);
    const Terrain terrain{style, recipe, noise};
    const bool hasTunnel = recipe.Get("tunnel", false);
    Roadside side{style, props, terrain, hasTunnel, random};
    // The piece comes first, so that its clearings keep the map's trees away.
    side.Furnish(recipe);
    side.Furnish(style.map);
    const MeshData hill = hasTunnel ? Tunnel::Hill(style, noise) : MeshData{};
    for (int level = 0; level < DetailLevels; ++level) {
        side.beside[level].Append(Barriers(style, BarrierCuts[level]));
        side.beside[level].Append(hill);
        if (hasTunnel) side.beside[level].Append(Tunnel::Bore(style, level < 2));
    }

    PieceMeshes piece{.parts = {}, .lights = side.lights, .hasTunnel = hasTunnel};
    const Finisher finish{style, piece};
    const Shading road = style.weather == Weather::Rain ? Shading::Glossy : Shading::Lit;
    // The road lies under the cars, the rails and the posts, so it is drawn after them, and before the ground.
    finish.Add({"Asphalt",
                Layer::Default,
                {.shading = road, .texture = RoadTextures::asphalt(), .order = 1},
                finish.Lit(Asphalt(style, oneWay, true, noise)),
                {{MiddleDistance, finish.Lit(Asphalt(style, oneWay, false, noise))}}});
    // The ground lies under all the rest, so drawing it last spares most of its pixels.
    finish.Add(
        {"Ground", Layer::Default, {.texture = RoadTextures::ground(), .order = 1}, finish.Lit(terrain.Ground())});
    finish.Add({"Water", Layer::Default, {.shading = Shading::Glossy, .order = 2}, Finisher::Shared(terrain.Water())});
    AddRoadside(finish, side);
    return piece;
}

}  // namespace nm
