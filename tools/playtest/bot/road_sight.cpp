/*
 * Rebuilds a RoadSight from the live race. Each car is placed against the route point for its own
 * distance, so a curving road comes down to two flat numbers, the way along it and the way across.
 * Look takes the player's car first, because the range test and each `ahead` are measured from it,
 * and then refills the vehicles and the prizes.
 */
#include "playtest/bot/road_sight.h"

#include "engine/physics/collider.h"
#include "race/game_race_controller.h"
#include "race/placement/ai_spawn.h"
#include "race/placement/item_manager.h"
#include "race/placement/item_trigger.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/traffic/ai_manager.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr float SightAhead = 420;
constexpr float SightBehind = 15;
constexpr float RarePrize = 4;

// A car's place, measured from the route's sample at its distance.
struct Place {
    float along;
    float x;
};

// With up (0, 1, 0) and direction (0, 0, 1) this gives (1, 0, 0). The order of the arguments
// matters: swapped, they would flip the sign of x.
Vec3 RightOf(const RoutePoint& point) {
    return glm::cross(point.UpDir, point.Direction);
}

// The offset from the sample refines the distance. A car 2 m forward and 3 m to the right of the
// sample at 100 gets along 102 and x 3.
Place PlaceOf(const Transform& car, const RoutePoint& point, float routeDistance) {
    const Vec3 offset = car.position() - point.Position;
    return {routeDistance + glm::dot(offset, point.Direction), glm::dot(offset, RightOf(point))};
}

Place PlaceOf(const VehiclePropManager& car) {
    const VehicleStandardInput& driver = car.vehicleStandardInput;
    return PlaceOf(car.transform(), driver.currentPos(), driver.realDistanceTravel());
}

RoadSight::Vehicle Sighted(const AIController& car, const RoadSpawn& road, float from) {
    const Place place = PlaceOf(car.transform(), road.GetRoutePoint(car.distanceTravel), car.distanceTravel);
    const Vec3 half = car.boxCollider.size() / 2.f;
    const float direction = car.isReverse ? -1 : 1;
    const bool moves = car.isActive() && !car.isDeceleration() && !car.aiTrigger();

    float goal = place.x;
    if (car.isSignalling()) {
        // Until the turn begins, laneIndex is still the lane being left, and ^ 1 gives its
        // partner: 0 goes with 1, 2 with 3. During the turn it is the goal itself. With lanes 3 m
        // wide, lane 0 centres on 4.5 and lane 1 on 1.5, so a car 2 m wide that signals from 0
        // spans 0.5 to 5.5.
        const int lane = car.isTurning() ? car.laneIndex : car.laneIndex ^ 1;
        goal = road.xLaneSize * (1.5f - lane);
    }
    // A reversed car faces back along the route, so its collider's offset from the transform
    // changes sign as its speed does.
    return {.ahead = place.along + direction * car.boxCollider.center().z - from,
            .halfLength = half.z,
            .left = std::min(place.x, goal) - half.x,
            .right = std::max(place.x, goal) + half.x,
            .speed = moves ? direction * car.speed : 0};
}

}  // namespace

void RoadSight::Look(const GameRaceController& race) {
    const VehiclePropManager& car = *race.player;
    const VehicleController& vehicle = car.vehicleController;
    const RoadSpawn& road = race.roadSpawn;
    const Place own = PlaceOf(car);
    x = own.x;
    speed = vehicle.speed();
    sideSpeed = glm::dot(car.m_rigidbody.velocity, RightOf(car.vehicleStandardInput.currentPos()));
    // The limit grows with speed up to fullSteeringSpeed: at half of that it is half, and at a
    // standstill 0.
    topSideSpeed = vehicle.maxSteerAngle * vehicle.settings.sideSpeedPerDegree *
                   Clamp01(speed / vehicle.settings.fullSteeringSpeed);
    halfWidth = car.visual.bounds.size().x / 2;
    halfLength = car.visual.bounds.size().z / 2;
    roadHalfWidth = road.xLaneSize * road.roadLane / 2;
    twoWay = !road.oneWay;
    const auto inSight = [&own](float distance) {
        return distance > own.along - SightBehind && distance < own.along + SightAhead;
    };

    vehicles.clear();
    for (const auto& [index, lane] : race.aISpawn.aiManager.listAI()) {
        for (const AIController* other : lane) {
            if (inSight(other->distanceTravel) && other->visual.root->activeSelf()) {
                vehicles.push_back(Sighted(*other, road, own.along));
            }
        }
    }
    if (const VehiclePropManager* rival = race.aiPlayer) {
        const Place place = PlaceOf(*rival);
        const Vec3 half = rival->visual.bounds.size() / 2.f;
        const float pace = glm::length(rival->m_rigidbody.velocity);
        // The rival is added at whatever distance, with no range test. Its pace is the length of a
        // vector, so it is never negative.
        vehicles.push_back({place.along - own.along, half.z, place.x - half.x, place.x + half.x, pace, false});
    }

    prizes.clear();
    const auto notice = [&](const RoadItem& item, float worth) {
        if (item.gameObject().activeSelf() && inSight(item.curvedPos())) {
            prizes.push_back({item.curvedPos() - own.along, item.xPos(), worth});
        }
    };
    const ItemManager& items = race.aISpawn.itemManager;
    for (const ItemTrigger* item : items.onRoad()) notice(*item, item->type == ItemType::GOLD ? 1 : RarePrize);
    if (items.letter()) notice(*items.letter(), RarePrize);
}

}  // namespace nm
