#pragma once

#include <vector>

#include "world/road/basic_waypoint.h"
#include "world/road/route_point.h"

namespace nm {

class MeshDeformer;
struct WaypointPath;

// One path of the route: waypoints, and a smooth line through them that is sampled by distance.
class WayPointController : public Component {
public:
    explicit WayPointController(const WaypointPath& path);

    std::vector<Ref<BasicWaypoint>> Waypoints;
    bool LoopedPath;
    // The waypoints' world positions, and how far along each lies. A looped path ends with its first again.
    std::vector<PreciseVec3> Points;
    std::vector<float> Distances;
    float Length = 0;  // metres
    int PointsCount = 0;

    Ref<BasicWaypoint> firstWayPoint;
    Quat startDir = NoRotation;
    Ref<WayPointController> nextController;

    // Numbers and links the waypoints, and caches their places.
    void SettingWaypoints();
    void CachePositionsAndDistances();

    // An open path holds its ends beyond them; a looped one wraps.
    PreciseVec3 GetRoutePosition(float dist, float& overtakeZoneRight, Vec3& rightDir) const;
    RoutePoint GetRoutePoint(float dist) const;

    // Rebuilds the waypoints from a bent road, three to a curve, so that the route follows it exactly.
    void ExecuteData(const MeshDeformer& road, float pathLength);
    BasicWaypoint& CloneWayPoint(int index);
    // Names the waypoints, and turns each to face along the path.
    void UpdateByVector();
    // Moves another path to this one's end, and takes over its waypoints after the first.
    void AppendNewWaypoint(WayPointController& other);

private:
    void Awake() override;
    // The spline's point for an index up to one beyond either end.
    PreciseVec3 ControlPoint(int index) const;
};

}  // namespace nm
