#pragma once

#include "engine/scene/component.h"
#include "world/vehicles/route_tracker.h"

namespace nm {

class DataManager;
class RaceLink;
class Rigidbody;
class VehicleController;
class VehicleNitro;

// The driver of a race car. It mixes the player's controls, keeps the car on the route whenever the player does not
// steer, puts a stuck car back, and drives by itself before the start, after the finish and in a tutorial.
class VehicleStandardInput : public Component {
public:
    explicit VehicleStandardInput(Transform& meshTransform) : meshTransform(meshTransform) {}

    Transform& meshTransform;  // the bodywork, which leans in turns on a hovering craft
    // The controls of this step, before route keeping.
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    float maxSpeedBase = 30;  // m/s
    bool isDead = false;

    float speed() const;
    float realDistanceTravel() const { return route.realDistanceTravel; }
    bool isOpposite() const { return route.isOpposite; }
    const RoutePoint& currentPos() const { return route.currentPos; }
    // How often the stuck check has put the car back.
    int respawnCount() const { return respawnCount_; }

    virtual void StartGame(const DataManager& dataManager, float roadWidth, const RaceLink& race, const RoadSpawn& road,
                           bool useFakeSteer = false, bool useCurve = true);
    // Sets the speed cap, as a share of maxSpeedBase.
    virtual void FakeSpeed(float scaleValue);
    virtual void OnDead() { isDead = true; }
    // Puts the car on the last waypoint it passed, with the velocity it has.
    void OnRespawn();
    // From here on the car drives itself.
    void GameComplete() { isEnd = true; }

    // Rams a traffic car, until OnFinishTutorial.
    void SetTarget(const Transform& trafficCar);
    void OnFinishTutorial();

    // For the crash camera.
    Vec3 GetDeadPos() const;
    Quat GetDeadRot() const;
    Vec3 GetDeadLookAt() const;

protected:
    // How a driver straightens its car up.
    struct RouteKeeping {
        Vec3 routeDirection;  // what the heading is measured against
        float speed;
        float pullBackRate;  // when far off the route's direction
        Vec3 turnAxis;
    };

    // One step of racing.
    virtual void FixedUpdateDefault();
    // Sets throttleInput and brakeInput: at a standstill the brake is reverse, and rolling back the gas is the brake.
    void MixPedals(float gas, float brake);
    // Returns the steering to send.
    float KeepToRoute(float steer, const RouteKeeping& keeping);
    void SetTargetInput(float steer, float throttle);

    VehicleController* target = nullptr;
    const RaceLink* race = nullptr;
    RouteTracker route;
    float xSize = 1;     // of all the lanes
    float rightDot = 0;  // positive when the route ahead lies to the right of the nose

private:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    void UpdateDistanceTravel();
    void ReadControls();
    void PlayerFixedUpdate(float throttle);
    void Align(float speed, float rate);
    void Lean(float steer);
    void CheckStuck();
    void EndGameAction();
    void AutoPilotDestroyBot();

    Rigidbody* m_Rigidbody = nullptr;
    const VehicleNitro* vehicleNitro = nullptr;
    const DataManager* dataManager = nullptr;
    Ref<const Transform> targetBot;
    bool isUseTutorial = false;
    bool isEnd = false;
    bool fakeSteerZ = false;
    float playerSteer = 0;    // steerInput less the tilt's dead zone
    float flipCheck = 0;      // the sine of the roll
    float turnCheck = 0;      // the heading's error
    float timeIdleCount = 0;  // seconds
    int respawnCount_ = 0;
    float leanAngle = 0;  // degrees
    float leanValueScale = 1;
};

}  // namespace nm
