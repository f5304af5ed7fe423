#pragma once

#include <vector>

#include "art/roads/road_piece.h"
#include "engine/scene/component.h"

namespace nm {

class MeshCollider;
class MeshDeformer;
class WayPointController;

// The road of one path: pieces in a row, with their surface, rails and tunnel triggers, bent along the path.
class RoadStats : public Component {
public:
    explicit RoadStats(const RoadPiece& first);

    int Approximation = 24;  // slices to a piece
    int roadLane = RoadLayout::LaneCount;
    // Of one piece, between the rails, in metres.
    float roadSizeX = 0;
    float roadSizeZ = 0;
    float pathLength = 0;  // between two control points
    // How far along the path each control point after the first lies.
    std::vector<float> pathLengths;

    MeshDeformer& GetMeshDeform() const { return deformer; }
    void AppendData(const RoadPiece& piece);
    // Bends the road along the path, then rebuilds the path's waypoints from it.
    void ExecuteData(WayPointController& path);
    void SyncWithPrevious(RoadStats& previous);

private:
    void AddSegment(const RoadPiece& piece);
    // Measures a piece that is still straight.
    void ForceData(const MeshCollider& rails);
    void _settingPath();

    MeshDeformer& deformer;
};

}  // namespace nm
