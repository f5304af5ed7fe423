/*
 * Drives a rival car. Each fixed step of a race scales its speed by its lead over the player, asks
 * the sensors which way to steer, and sets the pedals by how well the car faces its target. A
 * crash sets isDead, which halts all this until Recover clears it.
 */
#include "world/vehicles/ai_vehicle_input.h"

#include "core/audio/sound_fx.h"
#include "world/race_link.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr float BandPerMetre = 0.0012f;  // of the rival's speed, per metre of lead
// Further behind than this, the band pulls twice as hard.
constexpr float TrailingGap = -10;  // metres of lead
constexpr float MinBand = 0.4f;     // times its speed
constexpr float MaxBand = 2;        // times its speed

constexpr float MinAccel = 0.5f;   // of the throttle
constexpr float MaxBrake = 0.2f;   // of the brake
constexpr float PullBackRate = 8;  // per second
constexpr float EdgeWidth = 1;     // metres
constexpr float CrashStop = 1;     // seconds

}  // namespace

float AIVehicleInput::RubberBand(float lead) {
    // A lead of 100 m gives 0.88, and 100 m behind gives 1.24, as the gap counts double there. The
    // slow limit is reached 500 m ahead.
    return std::clamp(1 - BandPerMetre * (lead < TrailingGap ? 2 * lead : lead), MinBand, MaxBand);
}

void AIVehicleInput::StartGame(const DataManager& data, float roadWidth, const RaceLink& raceLink,
                               const RoadSpawn& road, bool useFakeSteer, bool useCurve) {
    VehicleStandardInput::StartGame(data, roadWidth, raceLink, road, useFakeSteer, useCurve);
    sensors.laneWidth = xSize / 4;
}

void AIVehicleInput::FakeSpeed(float scaleValue) {
    VehicleStandardInput::FakeSpeed(scaleSpeed * scaleValue);
}

void AIVehicleInput::FixedUpdateDefault() {
    if (!race->isRace() || isDead) return;
    // Without a player, scaleSpeed keeps its last value.
    if (player) scaleSpeed = RubberBand(realDistanceTravel() - player->realDistanceTravel());
    steerInput = Sensor();

    const float alignment = glm::dot(route.targetDir, transform().forward());
    // Facing the target gives full throttle and no brake. Even when the car faces away the
    // throttle stays at MinAccel, while the brake grows with speed up to MaxBrake.
    MixPedals(std::clamp(alignment, MinAccel, 1.f), std::clamp(-alignment * speed(), 0.f, MaxBrake));
    const RouteKeeping keeping{route.currentPos.Direction, std::max(speed(), target->defaultSpeedIdle), PullBackRate,
                               Axis::Up};
    SetTargetInput(KeepToRoute(steerInput, keeping), throttleInput);
}

float AIVehicleInput::Sensor() {
    const Vec3 fromCentre = transform().position() - route.currentPos.Position;
    // Measured along world X: with an xSize of 16, it holds from -7 outwards, and only on a
    // two-way road.
    const bool atOncomingEdge = fromCentre.x <= EdgeWidth - xSize / 2 && !route.road().oneWay;
    const auto side = sensors.Sense(transform(), route.targetDir, sensors.Reach(speed(), atOncomingEdge));
    if (!side) return 0;
    // The value of the side itself serves as the steering input.
    if (*side != TrafficSensors::Undecided) return static_cast<float>(*side);

    // The sensors leave the choice open, so rightDot and the distance from the centre settle it.
    const bool offRoad = glm::length(fromCentre) > xSize;
    if (rightDot > 0) return offRoad ? 1 : 0;
    return offRoad ? 0 : -1;
}

void AIVehicleInput::OnDead() {
    StartSequence(Recover());
}

Sequence AIVehicleInput::Recover() {
    VehiclePropManager& car = *GetComponent<VehiclePropManager>();
    isDead = true;
    SoundFX::crashSnd();
    car.SetPaused(true, false);
    co_await WaitSeconds(CrashStop);

    // If the race was paused during the wait, the car stays paused.
    if (!race->isPause()) car.SetPaused(false, false);
    // Cleared before the flicker, so the car drives again while it lasts; OnRevive waits until it
    // ends.
    isDead = false;
    co_await car.vehicleVisualStats.FlickerEffect(false);
    car.OnRevive();
}

}  // namespace nm
