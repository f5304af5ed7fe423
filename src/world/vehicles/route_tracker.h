#pragma once

#include "world/road/basic_waypoint.h"
#include "world/road/route_point.h"

namespace nm {

class RoadSpawn;
class WayPointController;

// Follows a car along the route, from waypoint to waypoint and from path to path.
class RouteTracker {
public:
    // The car is steered towards the route this far ahead.
    static constexpr float LookAhead = 18;  // metres

    // Takes up the first path of the ring, from its start.
    void Begin(const RoadSpawn& road, bool useCurve);
    void Track(const Transform& car);

    // The ring has moved on, and the road under the car with it.
    bool leftBehind() const;
    float roadAhead() const;
    const RoadSpawn& road() const { return *roadSpawn; }

    bool useCurve = true;          // else the road runs straight along +Z
    float realDistanceTravel = 0;  // the route distance
    float distanceTravel = 0;      // along the current path
    RoutePoint currentPos;
    RoutePoint targetFocus;
    Vec3 targetDir = Axis::Forward;  // from the one to the other
    bool isOpposite = false;         // left of the centre line
    Ref<BasicWaypoint> savedPoint;   // the last one passed

private:
    bool HasReachedTarget(const PreciseVec3& car) const;
    // False at the end of the ring.
    bool PassTarget();

    const RoadSpawn* roadSpawn = nullptr;
    const WayPointController* wayPointController = nullptr;
    Ref<BasicWaypoint> targetPoint;
    float saveDistance = 0;  // where the current path begins
};

}  // namespace nm
