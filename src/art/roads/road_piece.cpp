#include "art/roads/road_piece.h"

#include "engine/render/mesh_renderer.h"

namespace nm {
namespace {

using namespace RoadLayout;

constexpr float CutLength = 4;
constexpr float DashPeriod = 12.5f;
constexpr float DashLength = 4;
constexpr float LineWidth = 0.16f;

// A ribbon along Z between two points of the cross-section. Seen from its front, `left` is on the left.
void AddRibbon(MeshData& mesh, Vec2 left, Vec2 right, Color color, float from = 0, float to = PieceLength) {
    const Vec3 normal = Normalized(glm::cross(Axis::Forward, Vec3{right - left, 0}));
    const int cuts = CeilToInt((to - from) / CutLength);
    for (int cut = 0; cut <= cuts; ++cut) {
        const float z = Lerp(from, to, static_cast<float>(cut) / cuts);
        const auto next = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({Vec3{left, z}, normal, {}, color});
        mesh.vertices.push_back({Vec3{right, z}, normal, {}, color});
        if (cut > 0) mesh.indices.insert(mesh.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
    }
}

MeshData Ground() {
    constexpr float edge = Width / 2;
    MeshData mesh;
    AddRibbon(mesh, {-edge, 0}, {edge, 0}, Color::Hex(0x4A4A52));
    AddRibbon(mesh, {-300, 0}, {-edge, 0}, Color::Hex(0xD9A066));
    AddRibbon(mesh, {edge, 0}, {300, 0}, Color::Hex(0xD9A066));
    AddRibbon(mesh, {-edge, 0.8f}, {-edge, 0.45f}, Color::Hex(0xD0D4DC));
    AddRibbon(mesh, {edge, 0.45f}, {edge, 0.8f}, Color::Hex(0xD0D4DC));
    return mesh;
}

MeshData Markings(bool oneWay) {
    MeshData mesh;
    const auto addLine = [&mesh](float x, Color color, float from, float to) {
        AddRibbon(mesh, {x - LineWidth / 2, 0.01f}, {x + LineWidth / 2, 0.01f}, color, from, to);
    };
    for (int line = 0; line <= LaneCount; ++line) {
        const float x = (line - LaneCount / 2) * LaneWidth;
        if (line == 0 || line == LaneCount) {
            addLine(x, Colors::White, 0, PieceLength);
        } else if (x == 0 && !oneWay) {
            for (float side : {-LineWidth, LineWidth}) addLine(side, Color::Hex(0xFFC629), 0, PieceLength);
        } else {
            for (float z = 0; z < PieceLength; z += DashPeriod) addLine(x, Colors::White, z, z + DashLength);
        }
    }
    return mesh;
}

}  // namespace

std::vector<RoadPiece> LoadRoadPieces(const std::string& folder, bool oneWay) {
    if (!folder.starts_with("Road/_desert") && !folder.starts_with("Road/_forest")) return {};
    RoadPiece piece;
    piece.lightOn = folder.ends_with("/night");
    piece.shadowLong = folder.ends_with("/sunset");
    piece.build = [ground = std::make_shared<Mesh>(Ground()),
                   markings = std::make_shared<Mesh>(Markings(oneWay))](GameObject& object) {
        object.CreateChild("Ground").AddComponent<MeshRenderer>(ground);
        object.CreateChild("Markings").AddComponent<MeshRenderer>(markings).material.decal = true;
    };
    return {piece};
}

}  // namespace nm
