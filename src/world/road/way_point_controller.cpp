/*
 * Turns a list of waypoints into a smooth centre line that is sampled by distance.
 * SettingWaypoints numbers and links them and has their places cached; GetRoutePosition finds the
 * stretch in which a distance falls and runs a spline through it, and GetRoutePoint adds the
 * directions. ExecuteData swaps the rough waypoints for points on the bent road. Points, Distances
 * and Length are copies, so after waypoints are moved, added or removed they must be cached again
 * before the next sample.
 */
#include "world/road/way_point_controller.h"

#include <fmt/core.h>

#include "engine/spline/mesh_deformer.h"
#include "world/road/waypoint_path.h"

namespace nm {
namespace {

// The direction is that towards the point this far on.
constexpr float DirectionStep = 0.5f;  // metres

// Gives p1 at t = 0 and p2 at t = 1, so the line passes through the waypoints. The outer two only
// shape it: the tangent at p1 is half of p2 - p0.
PreciseVec3 CatmullRom(const PreciseVec3& p0, const PreciseVec3& p1, const PreciseVec3& p2, const PreciseVec3& p3,
                       double t) {
    return 0.5 * (2.0 * p1 + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t * t +
                  (3.0 * p1 - p0 - 3.0 * p2 + p3) * t * t * t);
}

}  // namespace

WayPointController::WayPointController(const WaypointPath& path) : LoopedPath(path.looped) {
    for (const Vec3& point : path.points) {
        auto& waypoint = gameObject().CreateChild("Waypoint").AddComponent<BasicWaypoint>();
        waypoint.transform().SetLocalPosition(point);
        waypoint.radius = path.radius;
        // UpdateByVector works this out anew for each waypoint but the first.
        waypoint.rightVector = Axis::Right;
        Waypoints.push_back(waypoint);
    }
}

void WayPointController::Awake() {
    if (Waypoints.empty()) return;
    firstWayPoint = Waypoints.front();
    SettingWaypoints();
    if (!firstWayPoint->nextPoint) return;
    const Transform& first = firstWayPoint->transform();
    startDir = LookRotation(firstWayPoint->nextPoint->transform().position() - first.position(), first.up());
}

void WayPointController::SettingWaypoints() {
    PointsCount = static_cast<int>(Waypoints.size());
    for (int i = 0; i < PointsCount; ++i) {
        Waypoints[i]->order = i;
        // The last waypoint of an open path gets null. That also cuts a link to a following path,
        // so paths are joined only after this has run.
        Waypoints[i]->nextPoint = i + 1 < PointsCount || LoopedPath ? Waypoints[(i + 1) % PointsCount] : nullptr;
    }
    if (PointsCount > 1) CachePositionsAndDistances();
}

void WayPointController::CachePositionsAndDistances() {
    Points.clear();
    Distances.clear();
    for (const auto& waypoint : Waypoints) Points.push_back(waypoint->transform().precisePosition());
    // Adds the closing stretch to Length: four waypoints in a square of 10 m sides give the
    // distances 0, 10, 20, 30 and 40.
    if (LoopedPath) Points.push_back(Points.front());
    double sum = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        // Straight lines between waypoints, not the length of the spline. The sum is kept in
        // double so that rounding does not build up along the path.
        if (i > 0) sum += glm::distance(Points[i - 1], Points[i]);
        Distances.push_back(static_cast<float>(sum));
    }
    Length = Distances.back();
}

PreciseVec3 WayPointController::ControlPoint(int index) const {
    // Adding PointsCount turns -1 into the last waypoint, and the remainder skips the repeated
    // first point at the end of Points.
    if (LoopedPath) return Points[(index + PointsCount) % PointsCount];
    const int nearest = std::clamp(index, 0, PointsCount - 1);
    // A lone path slows to a halt at its ends. One in a chain runs straight on, or traffic would falter at the joints.
    if (index == nearest || !nextController) return Points[nearest];
    // Mirrors the inner neighbour through the end point: index -1 gives 2 * Points[0] - Points[1].
    // This needs at least two points.
    return 2.0 * Points[nearest] - Points[2 * nearest - index];
}

PreciseVec3 WayPointController::GetRoutePosition(float dist, float& overtakeZoneRight, Vec3& rightDir) const {
    const float along = LoopedPath ? Repeat(dist, Length) : dist;
    const int beyond = static_cast<int>(std::ranges::upper_bound(Distances, along) - Distances.begin());
    // The index of the waypoint that ends the stretch. With distances 0, 10 and 20, 15 gives 2 and
    // t = 0.5; 20 would give 3 and is held at 2, with t = 1. Distances must have at least two
    // entries.
    const int to = std::clamp(beyond, 1, static_cast<int>(Distances.size()) - 1);
    const float t = InverseLerp(Distances[to - 1], Distances[to], along);

    const BasicWaypoint& before = *Waypoints[to - 1];
    // On the closing stretch of a loop, to equals PointsCount, and the remainder leads back to the
    // first waypoint.
    const BasicWaypoint& after = *Waypoints[to % PointsCount];
    overtakeZoneRight = Lerp(before.radius, after.radius, t);
    rightDir = Lerp(before.rightVector, after.rightVector, t);
    return CatmullRom(ControlPoint(to - 2), ControlPoint(to - 1), ControlPoint(to), ControlPoint(to + 1), t);
}

RoutePoint WayPointController::GetRoutePoint(float dist) const {
    RoutePoint point;
    // Both calls write the same two fields, so the sample ahead goes first and the values for dist
    // itself are the ones that remain.
    const PreciseVec3 ahead = GetRoutePosition(dist + DirectionStep, point.OvertakeZoneRight, point.RightDir);
    const PreciseVec3 here = GetRoutePosition(dist, point.OvertakeZoneRight, point.RightDir);
    point.Position = here;
    point.Direction = Normalized(ahead - here);
    point.UpDir = Normalized(glm::cross(point.Direction, point.RightDir));
    return point;
}

void WayPointController::ExecuteData(const MeshDeformer& road, float pathLength) {
    if (road.curveCount() == 0) return;
    for (; std::ssize(Waypoints) > road.controlPointCount(); Waypoints.pop_back())
        Waypoints.back()->gameObject().Destroy();
    while (std::ssize(Waypoints) < road.controlPointCount()) {
        // Only a rough place: the loop below sets the position of every waypoint but the first.
        Transform& clone = CloneWayPoint(static_cast<int>(Waypoints.size()) - 1).transform();
        clone.Translate(clone.forward() * pathLength);
    }
    // Takes back the metre by which ReadPath raised this waypoint, as the loop below leaves it
    // out. A second call would lower it again.
    Waypoints.front()->transform().Translate(-Axis::Up);
    for (int curve = 0; curve < road.curveCount(); ++curve) {
        for (int third = 1; third <= 3; ++third) {
            // Neighbouring curves share an end point, so ten curves need 31 waypoints: curve 0
            // fills 1 to 3, curve 1 fills 4 to 6, and so on.
            Waypoints[3 * curve + third]->transform().SetPrecisePosition(road.PointAt(curve, third / 3.f));
        }
    }
    UpdateByVector();
}

BasicWaypoint& WayPointController::CloneWayPoint(int index) {
    const BasicWaypoint& original = *Waypoints[index];
    auto& clone = gameObject().CreateChild(original.name()).AddComponent<BasicWaypoint>();
    clone.radius = original.radius;
    clone.rightVector = original.rightVector;
    clone.upVector = original.upVector;
    clone.transform().SetLocalPosition(original.transform().localPosition());
    clone.transform().SetLocalRotation(original.transform().localRotation());
    clone.gameObject().SetSiblingIndex(original.gameObject().siblingIndex() + 1);
    // The numbers, links and cached distances are out of step from here until SettingWaypoints
    // runs.
    Waypoints.insert(Waypoints.begin() + index + 1, clone);
    return clone;
}

void WayPointController::UpdateByVector() {
    // Empty references go first, since SettingWaypoints uses each entry unchecked.
    std::erase_if(Waypoints, [](const auto& waypoint) { return !waypoint; });
    SettingWaypoints();
    for (int i = 0; i < PointsCount; ++i) {
        BasicWaypoint& waypoint = *Waypoints[i];
        waypoint.gameObject().SetName(fmt::format("Waypoint {:03}", i + 1));
        if (i > 0) {
            // Looks along the path one radius before the waypoint: with a radius of 20, the one at
            // 100 m is turned by the direction at 80 m. Near the start this is held at 0.
            const Vec3 approach = GetRoutePoint(std::max(Distances[i] - waypoint.radius, 0.f)).Direction;
            waypoint.rightVector = -Normalized(glm::cross(approach, waypoint.upVector));
        }
        waypoint.SyncToTransform();
    }
}

void WayPointController::AppendNewWaypoint(WayPointController& other) {
    const Transform& end = Waypoints.back()->transform();
    other.transform().SetPrecisePosition(end.precisePosition());
    other.transform().SetRotation(end.rotation());
    // Skips the other path's first waypoint, because this path's last one already marks the joint.
    for (size_t i = 1; i < other.Waypoints.size(); ++i) {
        other.Waypoints[i]->gameObject().SetParent(gameObject(), GameObject::Keep::WorldPose);
        Waypoints.push_back(other.Waypoints[i]);
    }
    SettingWaypoints();
}

}  // namespace nm
