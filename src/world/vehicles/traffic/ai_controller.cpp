/*
 * Runs the life of a pooled traffic car from parking to removal. StartGame parks it; on every
 * physics step Botmanager compares its route distance with the player's and wakes it, starts its
 * lane change or removes it. An awake car then redraws its pace now and then, halts behind a car
 * that is too close, or moves along the route. A contact sets aiTrigger_, which ends the driving
 * but keeps the car visible until it is removed.
 */
#include "world/vehicles/traffic/ai_controller.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/step_interpolation.h"
#include "engine/tween/tweens.h"
#include "world/race_link.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/traffic/ai_manager.h"
#include "world/vehicles/vehicle_standard_input.h"

namespace nm {
namespace {

// The cars of the rows up to this one are in sight from the start line, so they show while parked.
constexpr int LastShownIndex = 10;
constexpr float AppearTime = 0.5f;  // seconds
constexpr float DropDistance = 30;  // metres behind the player
constexpr float HaltTime = 2;       // seconds
// The halting distance is meant for vehicles up to this long.
constexpr float CarLength = 5;  // metres

constexpr float SpeedDrawInterval = 5;  // seconds
constexpr int MinSpeedTenths = 7;
constexpr int MaxSpeedTenths = 13;
constexpr float WheelDegreesPerMetre = 100;  // degrees of wheel turn per metre driven
constexpr float RideHeight = 0.5f;           // metres, where no road is found
constexpr float FacingRate = 20;             // per second

// A lane change starts this many row units before the car meets the player, and stops short of the lane's middle.
constexpr float TurnLeadRows = 6;
constexpr float TurnShortfall = 1;      // metres
constexpr float TurnFacingRate = 10;    // per second
constexpr float BlinkInterval = 0.35f;  // seconds

// The collider stands on the road, and leaves out the paint's last few centimetres.
const Vec3 ColliderInset{0.05f, 0, 0.05f};

BoxCollider& AddCollider(GameObject& car, Bounds bounds) {
    // Cut before the size and centre are taken, so both fit the part above the road. Bounds from
    // -0.1 to 1.5 give a height of 1.5 centred at 0.75.
    bounds.min.y = 0;
    car.SetTag(std::string{Tags::Traffic});
    car.SetLayer(Layer::Traffic);
    auto& collider = car.AddComponent<BoxCollider>(bounds.size() - 2.f * ColliderInset, bounds.center());
    collider.SetTrigger(true);
    return collider;
}

// Lanes change within their pair: 0 with 1, 2 with 3.
bool TurnsLeftFrom(int lane) {
    return lane == 0 || lane == 2;
}

// Half of the length beyond 5 metres, since distances are measured between the cars' middles. A
// vehicle of 12 metres gives 3.5, and one of 4 gives 0.
float Overhang(const AIController& car) {
    return std::max(car.boxCollider.size().z - CarLength, 0.f) / 2;
}

}  // namespace

// The collider is built from the visual member, not from the parameter, which has been moved from
// by then. That needs visual to stay declared before boxCollider.
AIController::AIController(TrafficVisual trafficVisual, AIManager& aiManager, RaceLink& race)
    : visual(std::move(trafficVisual)),
      boxCollider(AddCollider(gameObject(), visual.bounds)),
      aiManager(aiManager),
      race(race),
      smoothing(gameObject().AddComponent<StepInterpolation>()) {
    boxCollider.onTriggerEnter.Connect(*this, &AIController::OnTriggerEnter);
}

void AIController::StartGame(const VehicleStandardInput& playerDriver, const RoadSpawn& roadSpawn, float distance,
                             float x, bool curved) {
    player = playerDriver;
    road = &roadSpawn;
    distanceTravel = distance;
    xPos = x;
    useCurve = curved;

    nextBot = nullptr;
    aiTrigger_ = false;
    canActive = canTurn = true;
    halt.Stop();
    laneChange.reset();
    // The wreck and aiTrigger_ have to be cleared before SetIsActive, which would otherwise keep a
    // far car visible.
    ClearWreck();
    SetIsActive(false);
    smoothing.SetEnabled(false);
    for (GameObject* lamp : {visual.nightLights, visual.leftBlinker, visual.rightBlinker}) lamp->SetActive(false);
    visual.shadows->SetActive(true);
}

void AIController::SetBotType(BotType type) {
    _botType = type;
    blinkTime = 0;
    temLight = nullptr;
    // Left and right are those of the route, so an oncoming car shows the opposite lamp. From lane
    // 0 a car going the player's way blinks left, and an oncoming one blinks right.
    if (type == BotType::Turn)
        temLight = TurnsLeftFrom(laneIndex) != isReverse ? visual.leftBlinker : visual.rightBlinker;
}

// The speed holds only until the car drives, as FixedUpdate then works it out anew on each step.
void AIController::SetSpeed(float value) {
    speed = value;
    speedtargetMul = 1;
    fakeSpeedTimeCount = 0;
}

void AIController::UseFakeShadow(bool isLong) const {
    visual.shortShadow->SetActive(!isLong);
    visual.longShadow->SetActive(isLong);
}

void AIController::SetIsActive(bool active) {
    _isActive = active;
    // A wreck stays visible and solid through aiTrigger_ although it is no longer active. The
    // first rows are shown even while parked.
    const bool shown = active || aiTrigger_ || botIndex <= LastShownIndex;
    visual.root->SetActive(shown);
    boxCollider.SetEnabled(shown);
}

void AIController::FixedUpdate() {
    if (!aiManager.isRace) return;
    Botmanager();
    // Checked after Botmanager, which may just have woken or removed the car.
    if (!_isActive) return;
    if (temLight) Blink();
    FakeDynamicSpeed();
    speed = aiManager.aiSpeedDynamic * speedtargetMul;
    CheckObstacle();
    if (!isDeceleration() && !aiTrigger_) Move();
}

void AIController::Botmanager() {
    // Positive while the car is in front of the player, negative once it has been passed.
    const float ahead = distanceTravel - player->realDistanceTravel();
    if (!_isActive) {
        if (canActive && ahead < (isReverse ? aiManager.distanceTriggerReverse() : aiManager.distanceTrigger())) Wake();
    } else if (ahead < -DropDistance) {
        Remove();
    } else if (_botType == BotType::Turn && canTurn) {
        // An oncoming car closes in faster, so it gets extra rows. With rows of 10 metres, a car
        // going the player's way starts at 60 metres.
        const float rows = TurnLeadRows + (isReverse ? aiManager.deltaActive() : 0);
        if (ahead < rows * aiManager.zBotSize()) StartLaneChange();
    }
}

void AIController::Wake() {
    // It wakes within sight, so it grows out of the distance instead of popping up.
    if (!visual.root->activeSelf()) {
        visual.root->transform().SetLocalScale(0);
        Tweens::Scale(*this, visual.root->transform(), 1, AppearTime);
    }
    // It may have been placed before this stretch of the road was laid.
    transform().SetRotation(FollowRoute());
    canActive = false;
    // This shows the model, so the test for growing it in has to come before.
    SetIsActive(true);
    smoothing.SetEnabled(true);
}

void AIController::Remove() {
    ClearWreck();
    SetIsActive(false);
    nextBot = nullptr;
    SetActive(false);
    aiManager.RemoveMember(laneIndex, *this);
}

void AIController::FakeDynamicSpeed() {
    fakeSpeedTimeCount += Time::fixedDelta();
    if (fakeSpeedTimeCount < SpeedDrawInterval) return;
    fakeSpeedTimeCount = 0;
    // Divided by a float to keep the fraction: 7 gives 0.7 of the traffic speed and 13 gives 1.3.
    speedtargetMul = Random::game().Range(MinSpeedTenths, MaxSpeedTenths + 1) / 10.f;
}

void AIController::CheckObstacle() {
    if (!nextBot || isDeceleration()) return;
    // The sign makes the gap positive for a car in front in either direction of travel.
    const float gap = (nextBot->distanceTravel - distanceTravel) * (isReverse ? -1 : 1);
    // The empty callback is only a timer: isDeceleration holds while it runs, and Move is skipped.
    // If the gap is still too small after 2 seconds, the car halts again.
    if (gap - Overhang(*this) - Overhang(*nextBot) <= aiManager.distanceToTurn) halt = After(HaltTime, [] {});
}

void AIController::Move() {
    const float step = Time::fixedDelta();
    for (GameObject* axle : visual.axles) axle->transform().Rotate({speed * WheelDegreesPerMetre * step, 0, 0});
    // Off the curved route the transform holds the true distance, so it is read back before the
    // step is added.
    if (!useCurve) distanceTravel = transform().position().z;
    distanceTravel += (isReverse ? -speed : speed) * step;
    // Advanced before FollowRoute, so that the car is placed with this step's offset.
    if (laneChange) {
        laneChange->Advance(step);
        xPos = laneChange->xPos();
    }

    const Quat facing = FollowRoute();
    if (laneChange) return AdvanceLaneChange(facing);
    transform().SetRotation(Slerp(transform().rotation(), facing, step * FacingRate));
}

// Sets the position at once but only returns the rotation, so that Wake can snap to it while Move
// eases into it. The offset runs along world X even where the road bends.
Quat AIController::FollowRoute() {
    if (!useCurve) {
        transform().SetPosition({xPos, transform().position().y, distanceTravel});
        return Euler(0, isReverse ? 180 : 0, 0);
    }
    currentRoutPoint = road->GetRoutePoint(distanceTravel);
    const Vec3 above = currentRoutPoint.Position + Vec3{xPos, RideHeight, 0};
    transform().SetPrecisePosition(RoadSpawn::GetPhysicPointOnRoad(above, currentRoutPoint.UpDir));
    return LookRotation(isReverse ? -currentRoutPoint.Direction : currentRoutPoint.Direction, currentRoutPoint.UpDir);
}

void AIController::StartLaneChange() {
    canTurn = false;
    isTurnLeft_ = TurnsLeftFrom(laneIndex);
    const int lanesOver = isTurnLeft_ ? 1 : -1;
    // The manager needs both the old and the new lane, so this comes before laneIndex changes. The
    // direction is kept in isTurnLeft_, because the new lane would give the opposite answer.
    aiManager.UpdateList(laneIndex, laneIndex + lanesOver, *this);
    laneIndex += lanesOver;
    // A higher lane lies towards lower X. From lane 0 at X 6, with lanes of 4 metres, the car ends
    // at 6 - 3 = 3.
    laneChange.emplace(xPos, xPos - lanesOver * (aiManager.xLaneSize - TurnShortfall), player->speed(),
                       isUnlockEndless);
}

void AIController::AdvanceLaneChange(const Quat& facing) {
    const float progress = laneChange->progress();
    const float yaw = aiManager.GetRotationValue(progress) * RadToDeg * (isTurnLeft_ != isReverse ? 1 : -1);
    transform().SetRotation(
        Slerp(transform().rotation(), facing * Euler(0, yaw, 0), Time::fixedDelta() * TurnFacingRate));
    if (progress < 1) return;
    laneChange.reset();
    // Clearing the pointer also ends isSignalling and the blinking. Only a Turn car gets here, and
    // it relies on SetBotType having given it a lamp for this life.
    std::exchange(temLight, nullptr)->SetActive(false);
}

void AIController::Blink() {
    blinkTime += Time::fixedDelta();
    if (blinkTime < BlinkInterval) return;
    blinkTime = 0;
    temLight->SetActive(!temLight->activeSelf());
}

}  // namespace nm
