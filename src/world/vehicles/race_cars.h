#pragma once

#include <functional>

#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {

class DataManager;
class RaceLink;
class RoadSpawn;
struct CarModel;

struct RaceCarOrder {
    const RaceLink& race;
    const RoadSpawn& road;  // already built
    const DataManager& dataManager;
    const CarModel& model;
    float nitroScaleSpeed = 1.2f;
    bool useCurve = true;
    // Fits the paint and the parts. It runs before the meshes that can be dented are collected.
    std::function<void(GameObject& car, const CarVisual& visual)> dress = nullptr;
};

// These give a car that is complete: statistics set, driver started, engine running. It stands a metre above the
// route's start, kinematic; put it where it starts, and clear m_rigidbody's kinematic flag to let it go.

// `minTopSpeed`, in metres a second, lifts the cap of a car that is slower.
VehiclePropManager& SpawnPlayerCar(GameObject& parent, const RaceCarOrder& order, float minTopSpeed = 0);
// The rival looks like the order's model, and performs like `playerModel` times `speedFactor`.
VehiclePropManager& SpawnRivalCar(GameObject& parent, const RaceCarOrder& order, const VehiclePropManager& player,
                                  const CarModel& playerModel, float speedFactor);

}  // namespace nm
