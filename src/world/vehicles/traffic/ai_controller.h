#pragma once

#include <optional>

#include "art/cars/traffic_visual.h"
#include "core/data/game_enums.h"
#include "engine/scene/component.h"
#include "world/road/route_point.h"
#include "world/vehicles/traffic/lane_change.h"

namespace nm {

class AIManager;
class BoxCollider;
class Collider;
class RaceLink;
class Rigidbody;
class RoadSpawn;
class StepInterpolation;
class VehiclePropManager;
class VehicleStandardInput;

// One traffic car. It is not driven by physics: it waits until the player is near, slides along the route, and is
// dropped once passed. Its collider is a trigger, until a contact makes it a wreck.
class AIController : public Component {
public:
    AIController(TrafficVisual visual, AIManager& aiManager, RaceLink& race);

    const TrafficVisual visual;
    BoxCollider& boxCollider;

    int botIndex = 0;  // the row position of its trap; set it before StartGame
    int laneIndex = 0;
    bool isReverse = false;         // oncoming
    float factorForCarSpecial = 1;  // above 1, less of its tail is fatal
    bool isUnlockEndless = false;   // quicker lane changes

    float distanceTravel = 0;   // its route distance
    float xPos = 0;             // from the centre line, along world X
    float speed = 10;           // m/s
    Ref<AIController> nextBot;  // in front of it

    // Arms a new or a pooled car, parked at that place. The caller sets its transform and then activates its object.
    void StartGame(const VehicleStandardInput& playerDriver, const RoadSpawn& roadSpawn, float distance, float x,
                   bool curved = true);
    BotType botType() const { return _botType; }
    // After the lane and the direction, by which a `Turn` car picks its blinker.
    void SetBotType(BotType type);
    void SetSpeed(float value);
    void SetBotIndex(int index) { botIndex = index; }
    void SetNextBot(AIController* car) { nextBot = car; }
    void UseFakeLight(bool isUse) const { visual.nightLights->SetActive(isUse); }
    void UseFakeShadow(bool isLong) const;

    // Awake and driving.
    bool isActive() const { return _isActive; }
    // Hit, and out of play.
    bool aiTrigger() const { return aiTrigger_; }
    bool isDeceleration() const { return halt.running(); }
    // Its blinker is going: it is about to change lane, or doing so.
    bool isSignalling() const { return temLight != nullptr; }
    bool isTurning() const { return laneChange.has_value(); }
    bool isTurnLeft() const { return isTurnLeft_; }

private:
    void FixedUpdate() override;
    void SetIsActive(bool active);
    void Botmanager();
    void Wake();
    void Remove();
    void FakeDynamicSpeed();
    void CheckObstacle();
    void Move();
    // Puts the car where its distance and offset say, and returns the way it should face.
    Quat FollowRoute();
    void StartLaneChange();
    void AdvanceLaneChange(const Quat& facing);
    void Blink();

    // In ai_controller_contacts.cpp.
    void OnTriggerEnter(Collider& other);
    void MeetPlayer(VehiclePropManager& car, const Vec3& contact);
    void MeetRival(VehiclePropManager& car, const Vec3& contact);
    void BeDestroyed(VehiclePropManager& car, const Vec3& contact);
    Sequence BeBumped();
    Rigidbody& BecomeWreck(float mass);
    void StaticRigid();
    void CreateWheelPhysicFake();
    void ClearWreck();

    AIManager& aiManager;
    RaceLink& race;
    StepInterpolation& smoothing;
    Ref<const VehicleStandardInput> player;
    const RoadSpawn* road = nullptr;
    bool useCurve = true;
    RoutePoint currentRoutPoint;

    BotType _botType = BotType::Random;
    bool _isActive = false;
    bool canActive = true;
    bool aiTrigger_ = false;
    RunningSequence halt;
    float speedtargetMul = 1;
    float fakeSpeedTimeCount = 0;  // seconds

    bool canTurn = true;
    bool isTurnLeft_ = false;
    std::optional<LaneChange> laneChange;
    GameObject* temLight = nullptr;  // the blinker, until the lane change has ended
    float blinkTime = 0;             // seconds

    Ref<Rigidbody> wreck;
    Ref<GameObject> flyingWheel;
};

}  // namespace nm
