#include "world/road/road_stats.h"

#include "engine/physics/collider.h"
#include "engine/spline/mesh_deformer.h"
#include "world/road/light_vehicle_trigger.h"
#include "world/road/way_point_controller.h"

namespace nm {
namespace {

using namespace RoadLayout;

constexpr uint32_t ColliderSlices = 24;
// Wrecks may fly over this.
constexpr float RailHeight = 1.8f;  // metres
constexpr char RailsName[] = "Rails";

// A ribbon along the piece between two points of the cross-section. Seen from its front, `left` is on the left.
void AddRibbon(MeshData& mesh, Vec2 left, Vec2 right) {
    for (uint32_t cut = 0; cut <= ColliderSlices; ++cut) {
        const auto next = static_cast<uint32_t>(mesh.vertices.size());
        for (Vec2 side : {left, right}) mesh.vertices.push_back({Vec3{side, PieceLength * cut / ColliderSlices}});
        if (cut > 0) mesh.indices.insert(mesh.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
    }
}

void AddSheet(GameObject& piece, std::string name, Layer layer, MeshData mesh) {
    GameObject& object = piece.CreateChild(std::move(name));
    object.SetLayer(layer);
    object.AddComponent<MeshCollider>(std::make_shared<Mesh>(std::move(mesh)));
}

void AddColliders(GameObject& piece) {
    MeshData surface, rails;
    AddRibbon(surface, {-VergeEdge, 0}, {VergeEdge, 0});
    AddRibbon(rails, {-Width / 2, RailHeight}, {-Width / 2, -1});
    AddRibbon(rails, {Width / 2, -1}, {Width / 2, RailHeight});
    AddSheet(piece, "Surface", Layer::Road, std::move(surface));
    AddSheet(piece, RailsName, Layer::Barrier, std::move(rails));
}

void AddLightTrigger(GameObject& piece, float z, bool isOn) {
    GameObject& object = piece.CreateChild(isOn ? "Tunnel mouth" : "Tunnel end");
    object.transform().SetLocalPosition({0, 0, z});
    object.AddComponent<LightVehicleTrigger>(isOn);
}

}  // namespace

RoadStats::RoadStats(const RoadPiece& first) : deformer(gameObject().AddComponent<MeshDeformer>()) {
    deformer.approximation = Approximation;
    deformer.onlyEndsBendAgain = true;  // they join the next path, wherever it is moved
    AddSegment(first);
    ForceData(*gameObject().Find(RailsName)->GetComponent<MeshCollider>());
    _settingPath();
}

void RoadStats::ForceData(const MeshCollider& rails) {
    const Vec3 size = rails.mesh()->bounds().size();
    roadSizeX = size.x;
    roadSizeZ = size.z;
    pathLength = roadSizeZ / (deformer.controlPointCount() - 1);
}

void RoadStats::AppendData(const RoadPiece& piece) {
    AddSegment(piece);
    _settingPath();
}

void RoadStats::AddSegment(const RoadPiece& piece) {
    deformer.Append(PieceLength, [&piece](GameObject& segment) {
        AddColliders(segment);
        piece.build(segment);
        for (const RoadPiece::Tunnel& tunnel : piece.tunnels) {
            // A little inside, so that where two tunnels join, the lights end up on.
            AddLightTrigger(segment, tunnel.from + 1, true);
            AddLightTrigger(segment, tunnel.to - 1, false);
        }
    });
}

void RoadStats::_settingPath() {
    for (int i = 0; i < 3; ++i) pathLengths.push_back((pathLengths.size() + 1) * pathLength);
}

void RoadStats::ExecuteData(WayPointController& path) {
    for (int k = 1; k < deformer.controlPointCount(); ++k) {
        deformer.ReassignPoint(k, path.GetRoutePoint(pathLengths[k - 1]).Position);
    }
    deformer.Deform();
    path.ExecuteData(deformer, pathLength);
}

void RoadStats::SyncWithPrevious(RoadStats& previous) {
    deformer._CustomDeform(previous.deformer);
    // The ring keeps its order, and each road follows the one before at the same angle: this joint never bends again.
    deformer.SettleJoint(MeshDeformer::End::Start);
    previous.deformer.SettleJoint(MeshDeformer::End::Finish);
}

}  // namespace nm
