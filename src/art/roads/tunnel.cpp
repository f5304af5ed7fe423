/*
 * Builds the tunnel of a piece in the piece's own coordinates, between From and To along z. Bore
 * makes only the right half and only the portal at From; mirroring supplies the rest. Hill drapes
 * a rock mesh over it from HillHeightAt and leaves the road open in front of the portals. Light is
 * a separate pass over any mesh in the same coordinates, and recolours the vertices that Contains
 * accepts.
 */
#include "art/roads/tunnel.h"

#include "art/geometry/mesh_builder.h"
#include "art/roads/surfaces.h"

namespace nm::Tunnel {
namespace {

constexpr int Bays = 8;
constexpr float BayLength = (To - From) / Bays;  // metres
constexpr float Middle = (From + To) / 2;
constexpr float PortalTop = Height + 2.2f;        // metres
constexpr float PortalHalfWidth = HalfWidth + 3;  // metres
// How far the hill's flanks reach out in front of a portal.
constexpr float Apron = 14;  // metres
// The walls that hold them back.
constexpr float WingX = PortalHalfWidth + 0.6f;  // metres

// The right half, from the foot of the wall to the crown.
const std::vector<Vec2> Section{{HalfWidth, -0.3f}, {HalfWidth, 1.5f}, {HalfWidth, 2.1f}, {HalfWidth, 4.4f},
                                {7.9f, 6.7f},       {4.9f, 8.2f},      {0, Height}};

void AddLining(MeshData& mesh, const RoadStyle& style, int cuts) {
    const Color tiles = style["tunnelWall"], roof = style["concrete"];
    // One colour for each edge of Section, from the foot to the crown: seven points make six
    // edges. A point added there needs a colour here.
    const Color colors[] = {tiles.Shaded(0.7f), style["accent"],   tiles,
                            roof.Shaded(0.85f), roof.Shaded(0.6f), roof.Shaded(0.42f)};
    for (size_t face = 0; face + 1 < Section.size(); ++face) {
        // The normal points into the tunnel: an edge that goes straight up the right wall gives
        // (-1, 0, 0). Each edge has a grid of its own, so normals and colours change sharply
        // between them.
        const Vec3 normal = Normalized(glm::cross(Axis::Forward, Vec3{Section[face + 1] - Section[face], 0}));
        AddGrid(mesh, 2, cuts + 1, [&](int column, int cut) {
            return Vertex{
                {Section[face + column], Lerp(From, To, static_cast<float>(cut) / cuts)}, normal, {}, colors[face]};
        });
    }
}

// The band between the section and a copy of it that is scaled by `reach`, facing -Z.
void AddRib(MeshBuilder& mesh, float z, float reach) {
    // Sorting the two scales keeps the quads wound the same way whether the band lies outside the
    // section, as with 1.07, or inside it, as with 0.975.
    const auto [inner, outer] = std::minmax({1.f, reach});
    for (size_t i = 0; i + 1 < Section.size(); ++i) {
        mesh.Quad({Section[i] * inner, z}, {Section[i + 1] * inner, z}, {Section[i + 1] * outer, z},
                  {Section[i] * outer, z});
    }
}

void AddPortal(MeshBuilder& mesh, const RoadStyle& style) {
    Outline wall = Section;
    // Continues the section from the crown up, out and down to the ground, so the outline is a
    // half wall with the opening already cut out.
    wall.insert(wall.end(), {{0, PortalTop}, {PortalHalfWidth, PortalTop}, {PortalHalfWidth + 3, -0.3f}});
    mesh.With({style["concrete"]}).Extrude(wall, From - 1.2f, From - 0.01f);
    // Turned by 90 degrees, the profile's x runs out from the portal, and the wall sinks from
    // PortalTop to 0.4 over Apron + 3 = 17 metres.
    mesh.At(Compose({WingX, 0, From}, Euler(0, 90, 0)), [&] {
        mesh.Extrude({{0, -3}, {Apron + 3, -3}, {Apron + 3, 0.4f}, {0, PortalTop}}, -1, 1);
    });
    mesh.With({style["concrete"].Shaded(1.15f)});
    mesh.Box({PortalHalfWidth / 2 + 0.3f, PortalTop, From - 0.5f}, {PortalHalfWidth + 0.6f, 0.8f, 2.4f});
    AddRib(mesh.With({style["accent"], {.glow = style.lampsOn() ? 0.9f : 0.2f}}), From - 1.35f, 1.07f);
}

void AddFittings(MeshBuilder& mesh, const RoadStyle& style, bool fine) {
    for (int bay = 0; bay < Bays; ++bay) {
        const float z = From + (bay + 0.5f) * BayLength;
        mesh.With({Lerp(style["tunnelLight"], Colors::White, 0.6f), {.glow = 1}});
        mesh.Box({5.5f, 7.6f, z}, {0.6f, 0.25f, 4.2f});
        // Ribs stand on the borders between bays, half a bay before each lamp. Bay 0 has none, as
        // its border is the mouth, where the portal has its own band.
        if (fine && bay > 0) AddRib(mesh.With({style["tunnelRib"], {.glow = 1}}), z - BayLength / 2, 0.975f);
    }
}

}  // namespace

bool Contains(const Vec3& point) {
    // Vertices of the lining lie exactly on From, To and Height, and rounding must not push them
    // out. The test is a box and not the arch, with no lower limit.
    constexpr float Slack = 0.005f;  // metres
    return point.z > From - Slack && point.z < To + Slack && std::abs(point.x) < HalfWidth + 1 &&
           point.y < Height + Slack;
}

MeshData Bore(const RoadStyle& style, bool fine) {
    MeshData lining;
    // Light varies its brightness by vertex. Two cuts per bay put vertices both on the borders and
    // under the lamps; the coarse lining has one cut every two bays, all on borders, and so gets
    // an even 0.72.
    AddLining(lining, style, fine ? 2 * Bays : Bays / 2);
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        mesh.Append(lining);
        AddFittings(mesh, style, fine);
        AddPortal(mesh, style);
        // Maps z to From + To - z, so what stood at From - 1.2 comes to stand at To + 1.2.
        mesh.At(Compose({0, 0, From + To}, NoRotation, {1, 1, -1}), [&] { AddPortal(mesh, style); });
    });
    return mesh.TakeData();
}

float HillHeightAt(float x, float z) {
    // Positive between the portals, negative in front of them. Both formulas for the ridge give
    // PortalTop = 11 at a portal. From there it falls to 0 at 14 metres outside, and rises to 35
    // at Middle; a quarter of the way in, it is 11 + 24 * 0.5 = 23.
    const float inside = (To - From) / 2 - std::abs(z - Middle);
    const float ridge =
        inside < 0 ? PortalTop * (1 + inside / Apron) : PortalTop + 24 * std::sqrt(inside / (Middle - From));
    return (ridge + 3) * SmoothStep(125, 22, std::abs(x)) - 3;
}

MeshData Hill(const RoadStyle& style, float seed) {
    // Metres from the centre line, and along the piece.
    constexpr float Across[] = {-125,  -95, -72, -54, -39, -27, -19, -WingX, -PortalHalfWidth, -5, 5, PortalHalfWidth,
                                WingX, 19,  27,  39,  54,  72,  95,  125};
    constexpr float Along[] = {From - Apron - 2, From,   From + 2.5f, From + 9, From + 20,     Middle,
                               To - 20,          To - 9, To - 2.5f,   To,       To + Apron + 2};
    MeshData hill;
    AddGrid(hill, std::size(Across), std::size(Along), [&](int column, int row) {
        const float x = Across[column];
        const bool overRoad = std::abs(x) <= PortalHalfWidth;
        // Over the road the outermost rows are pulled back onto the portals. Their triangles there
        // shrink to nothing and Faceted drops them, which keeps the road clear.
        const float z = overRoad ? std::clamp(Along[row], From, To) : Along[row];
        // Vertices that meet the concrete stay unshaken, or gaps would open along the portal and
        // its wings.
        const bool onPortal = std::abs(x) <= WingX && (z <= From || z >= To);
        const auto shake = [&](float axis) { return onPortal ? 0 : Noise(x * 0.31f + seed, z * 0.37f + axis); };
        const float height = HillHeightAt(x, z);
        return Vertex{
            .position = {x + 2 * shake(10), height + shake(20) * std::min(3.f, 0.2f * height), z + shake(30)}};
    });
    return Faceted(hill, [&](const Vec3& middle, const Vec3& normal) {
        const Color rock =
            Lerp(style["rock"], style["rockLight"], 0.5f + 0.7f * Noise(middle.y * 0.3f, middle.x * 0.02f));
        return normal.y > 0.72f ? style["groundFar"] : rock;
    });
}

void Light(MeshData& mesh, const RoadStyle& style) {
    const Color light = style["tunnelLight"];
    for (Vertex& vertex : mesh.vertices) {
        // Lamps and ribs already glow fully and keep their colour. As the pass itself sets full
        // glow, a second run changes nothing, and CoverWithSnow afterwards leaves these vertices
        // alone.
        if (!Contains(vertex.position) || vertex.finish.b == 255) continue;
        const float underLamp = 0.5f - 0.5f * std::cos((vertex.position.z - From) / BayLength * 2 * Pi);
        vertex.color = vertex.color.ToColor() * light.Shaded(Lerp(0.72f, 1.f, underLamp));
        vertex.finish = Vertex::Pack({.glow = 1});
    }
}

}  // namespace nm::Tunnel
