/*
 * Casts three spheres ahead of a car and turns the first hit into a side to steer to. Notice
 * remembers a traffic car that was hit and aims the side checks around it; Prioritize then tries
 * those checks and picks a side. The remembered car and the aims outlast the call, so an obstacle
 * that is not traffic is judged by the ones last set.
 */
#include "world/vehicles/traffic_sensors.h"

#include "engine/physics/collider.h"
#include "world/race_link.h"
#include "world/vehicles/traffic/ai_controller.h"

namespace nm {
namespace {

using Side = TrafficSensors::Side;

constexpr float FullReachSpeed = 40;       // m/s at which the sensors reach their full length
constexpr float MinReachShare = 0.6f;      // of the sensors' length
constexpr float MaxReachShare = 1.5f;      // of the sensors' length
constexpr float OncomingEdgeReach = 1.5f;  // times the sensors' length
// The side checks aim this far beyond the obstacle, one lane and two lanes over.
constexpr float CheckLeads[] = {6, 10};  // metres
constexpr int RightmostLane = 0;
constexpr int LeftmostLane = 3;

Side Other(Side side) {
    // The values are -1, 0 and 1, so negation swaps left and right and keeps Undecided.
    return static_cast<Side>(-side);
}

// There is no road on the far side of a car in an outer lane.
Side ForcedSide(const AIController& car) {
    if (car.laneIndex == LeftmostLane) return Side::Right;
    return car.laneIndex == RightmostLane ? Side::Left : Side::Undecided;
}

}  // namespace

float TrafficSensors::Reach(float speed, bool atOncomingEdge) const {
    // At 20 m/s the share of 0.5 is raised to 0.6, so a 5 m sensor reaches 3 m; at 80 m/s it is
    // cut to 1.5, for 7.5 m.
    const float share = std::clamp(speed / FullReachSpeed, MinReachShare, MaxReachShare);
    return sensorLength * (atOncomingEdge ? OncomingEdgeReach : 1) * share;
}

std::optional<RaycastHit> TrafficSensors::Cast(const Transform& car, int sensor, const Vec3& direction,
                                               float length) const {
    // The sensor value scales x alone: -1 mirrors the corner and 0 gives the middle.
    const Vec3 origin = car.TransformPoint(rightSensor * Vec3{sensor, 1, 1});
    return Physics::SphereCast(origin, sensorRadius, direction, length, layerMask);
}

std::optional<Side> TrafficSensors::Sense(const Transform& car, const Vec3& direction, float reach) {
    // The corners go first, since a hit there already tells which way is away; the middle one has
    // to compare positions.
    for (Side sensor : {Right, Left, Undecided}) {
        const auto hit = Cast(car, sensor, direction, reach);
        if (!hit) continue;
        const bool liesRight = glm::dot(hit->collider->transform().position() - car.position(), car.right()) > 0;
        const Side away = sensor != Undecided ? Other(sensor) : liesRight ? Left : Right;
        // Notice has to finish before Prioritize, which reads the car and the checks it sets.
        const Side side = Prioritize(car, Notice(car, *hit->collider, away));

        // Never towards where the other car is moving.
        const bool cutOff = tempAiController && tempAiController->isTurning() &&
                            side == (tempAiController->isTurnLeft() ? Left : Right);
        return cutOff ? Other(side) : side;
    }
    return std::nullopt;
}

Side TrafficSensors::Notice(const Transform& car, const Collider& obstacle, Side preferred) {
    if (obstacle.gameObject().tag() != Tags::Traffic) return preferred;
    CalculateSensorLength(car.position(), obstacle.transform().position());
    tempAiController = obstacle.GetComponent<AIController>();
    const Side forced = ForcedSide(*tempAiController);
    return forced != Undecided ? forced : preferred;
}

float TrafficSensors::SideAngle(float obstacleDistance, float lead, float reach) {
    // Adjacent over hypotenuse: an obstacle 10 m straight ahead with a lead of 6 and a lane of 4
    // gives 16 / 16.5, about 14 degrees. The clamp keeps acos within its domain.
    return std::acos(Clamp01((obstacleDistance + lead) / reach)) * RadToDeg;
}

void TrafficSensors::CalculateSensorLength(const Vec3& car, const Vec3& obstacle) {
    const float currentLength = glm::distance(car, obstacle);
    for (Side side : {Left, Right}) {
        for (int range : {Near, Far}) {
            SideCheck& check = (side == Left ? leftChecks : rightChecks)[range];
            check.length = glm::distance(
                car, obstacle + Vec3{laneWidth * (range + 1) * static_cast<float>(side), 0, CheckLeads[range]});
            check.angle = SideAngle(currentLength, CheckLeads[range], check.length);
        }
    }
}

Side TrafficSensors::Prioritize(const Transform& car, Side side) const {
    if (IsFree(car, side, Near)) return side;
    if (!tempAiController) return Undecided;
    // The only side with road is kept even when its near check is blocked.
    if (ForcedSide(*tempAiController) == side) return side;
    if (IsFree(car, Other(side), Near)) return Other(side);
    if (IsFree(car, side, Far)) return side;
    return IsFree(car, Other(side), Far) ? Other(side) : Undecided;
}

bool TrafficSensors::IsFree(const Transform& car, Side side, Range range) const {
    const SideCheck& check = (side == Left ? leftChecks : rightChecks)[range];
    // The angle turns from the world's forward axis, as the offsets in CalculateSensorLength are
    // along world axes too.
    const Vec3 direction = AngleAxis(check.angle * static_cast<float>(side), car.up()) * Axis::Forward;
    const auto hit = Cast(car, side, direction, check.length);
    // A hit on anything without the traffic tag still counts as free.
    return !hit || hit->collider->gameObject().tag() != Tags::Traffic;
}

}  // namespace nm
