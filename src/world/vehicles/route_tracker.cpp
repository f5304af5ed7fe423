/*
 * Turns a car's position into a distance along a chain of waypoint paths, and into a direction to
 * steer in. Begin must run first, as it sets the pointers that Track follows. Track passes the
 * targets already reached, measures back from the next one, and samples the route there and
 * further ahead.
 */
#include "world/vehicles/route_tracker.h"

#include "world/road/road_spawn.h"
#include "world/road/way_point_controller.h"

namespace nm {

void RouteTracker::Begin(const RoadSpawn& road, bool curved) {
    roadSpawn = &road;
    useCurve = curved;
    isOpposite = false;
    if (!useCurve) return;
    wayPointController = road.waypointList.front().waypoint;
    realDistanceTravel = saveDistance = road.startDistance();
    savedPoint = wayPointController->Waypoints.front();
    targetPoint = savedPoint->nextPoint;
}

void RouteTracker::Track(const Transform& car) {
    if (!useCurve) {
        distanceTravel = car.position().z;
        return;
    }
    // One call can pass several targets, so a car set down far ahead catches up at once.
    while (HasReachedTarget(car.precisePosition()) && PassTarget()) {
    }

    // A path is taken up one radius early. Until the car is on it, this is negative and the route distance runs on.
    const double toTarget = glm::distance(car.precisePosition(), targetPoint->transform().precisePosition());
    // With the target at 120 and the car 15 m short of it, this is 105. On a path that begins at
    // 400, the route distance is then 505.
    const float along = wayPointController->Distances[targetPoint->order] - static_cast<float>(toTarget);
    distanceTravel = std::max(along, 0.f);
    realDistanceTravel = std::max(saveDistance + along, 0.f);

    currentPos = roadSpawn->GetRoutePoint(realDistanceTravel);
    targetFocus = roadSpawn->GetRoutePoint(realDistanceTravel + LookAhead);
    targetDir = Normalized(targetFocus.Position - currentPos.Position);
    // Two samples at the same place give no direction, so the last waypoint's is used.
    if (targetDir == Vec3{0}) targetDir = savedPoint->transform().forward();
    isOpposite = car.InverseTransformPoint(currentPos.Position).x > 0;
}

// A car that was set down beyond its target has reached that too.
bool RouteTracker::HasReachedTarget(const PreciseVec3& car) const {
    const Transform& target = targetPoint->transform();
    const Vec3 fromTarget = car - target.precisePosition();
    return glm::length(fromTarget) <= targetPoint->radius || glm::dot(fromTarget, target.forward()) > 0;
}

bool RouteTracker::PassTarget() {
    // A next point of order 0 marks the end of a path. Two points are then passed together: this
    // path's last one and the one of order 0.
    if (targetPoint->nextPoint->order == 0) {
        if (wayPointController == roadSpawn->waypointList.back().waypoint) return false;
        saveDistance += wayPointController->Length;
        wayPointController = wayPointController->nextController.get();
        targetPoint = targetPoint->nextPoint;
    }
    savedPoint = targetPoint;
    targetPoint = savedPoint->nextPoint;
    return true;
}

bool RouteTracker::leftBehind() const {
    return useCurve && realDistanceTravel < roadSpawn->startDistance();
}

float RouteTracker::roadAhead() const {
    return roadSpawn->endDistance() - realDistanceTravel;
}

}  // namespace nm
