#pragma once

#include "world/vehicles/traffic_sensors.h"
#include "world/vehicles/vehicle_standard_input.h"

namespace nm {

// The rival's driver. It dodges traffic, eases off when it leads, presses on when it trails, and comes back by itself
// a second after a crash.
class AIVehicleInput : public VehicleStandardInput {
public:
    AIVehicleInput(Transform& meshTransform, const VehicleStandardInput& player)
        : VehicleStandardInput(meshTransform), player(player) {}

    TrafficSensors sensors;

    // The share of its speed that a rival keeps when it leads by that many metres.
    static float RubberBand(float lead);

    void StartGame(const DataManager& dataManager, float roadWidth, const RaceLink& race, const RoadSpawn& road,
                   bool useFakeSteer = false, bool useCurve = true) override;
    // The rubber band comes on top.
    void FakeSpeed(float scaleValue) override;
    void OnDead() override;

private:
    void FixedUpdateDefault() override;
    float Sensor();
    Sequence Recover();

    Ref<const VehicleStandardInput> player;
    float scaleSpeed = 1;
};

}  // namespace nm
