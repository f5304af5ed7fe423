/*
 * Turns the controls into the throttle, brake and steering that the VehicleController gets, and
 * turns the car itself when it strays or nobody steers. FixedUpdate first brings the route up to
 * date, then lets one driver act: the autopilot after the finish, the ramming one, or ordinary
 * racing. Racing goes from ReadControls through MixPedals and KeepToRoute to SetTargetInput. The
 * stuck check runs once a frame and relies on the angles that KeepToRoute stored. Nothing drives
 * until StartGame has set the race.
 */
#include "world/vehicles/vehicle_standard_input.h"

#include "core/data/data_manager.h"
#include "engine/base/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/input.h"
#include "engine/scene/step_interpolation.h"
#include "engine/tween/tweens.h"
#include "world/race_link.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/input_manager.h"
#include "world/vehicles/vehicle_controller.h"
#include "world/vehicles/vehicle_nitro.h"

namespace nm {
namespace {

constexpr float RollingStartSpeed = 15;  // m/s
constexpr float TouchSteerGain = 2;      // times the touch steering
constexpr float TiltDeadZone = 0.018f;   // of the tilt's x
// Below this a speed is a standstill, and a pedal is not pressed.
constexpr float Slight = 0.1f;  // m/s, or of a pedal's travel

constexpr float MaxAngleSteering = 45;  // degrees
constexpr float AlignRate = 6;          // per second
constexpr float AutopilotGain = 2;      // steering per unit of the aim's sideways share
// A car this near the end of the ring waits for the road to be laid.
constexpr float StoppingRoom = 450;  // metres

constexpr float StuckSpeed = 5;         // m/s
constexpr float StuckAngle = 60;        // degrees
constexpr float FlippedSine = 0.7071f;  // the sine of 45 degrees of roll
constexpr float TimeIdleMax = 4;        // seconds

constexpr float RammingSpeed = 31;      // m/s
constexpr float RammingLead = 2;        // metres ahead of the target
constexpr float RammingBodyTurn = 60;   // degrees a second
constexpr float RammingWorldTurn = 30;  // degrees a second

constexpr float MaxLean = 30;        // degrees
constexpr float LeanRate = 60;       // degrees a second at full steering
constexpr float LeanReturnRate = 6;  // per second
constexpr float LeanSmoothing = 4;   // per second

constexpr float CrashCameraHeight = 1.5f;  // metres
constexpr float CrashCameraReach = 50;     // metres

// Multiplying from the left turns about an axis of the world, not of the car. Normalizing keeps
// rounding errors from piling up over many steps.
void TurnAbout(Transform& transform, const Vec3& worldAxis, float angle) {
    transform.SetRotation(glm::normalize(AngleAxis(angle, worldAxis) * transform.rotation()));
}

}  // namespace

void VehicleStandardInput::Awake() {
    target = GetComponent<VehicleController>();
    m_Rigidbody = GetComponent<Rigidbody>();
    vehicleNitro = GetComponent<VehicleNitro>();
}

void VehicleStandardInput::OnDisable() {
    Tweens::Kill(meshTransform);
}

float VehicleStandardInput::speed() const {
    return target->speed();
}

void VehicleStandardInput::StartGame(const DataManager& data, float roadWidth, const RaceLink& raceLink,
                                     const RoadSpawn& road, bool useFakeSteer, bool useCurve) {
    dataManager = &data;
    xSize = roadWidth;
    race = &raceLink;
    fakeSteerZ = useFakeSteer;
    isDead = false;
    route.Begin(road, useCurve);
    UpdateDistanceTravel();
}

void VehicleStandardInput::FakeSpeed(float scaleValue) {
    target->maxSpeedForward = maxSpeedBase * scaleValue;
}

void VehicleStandardInput::FixedUpdate() {
    if (!race) return;
    UpdateDistanceTravel();
    if (target->paused) return;
    if (isEnd) {
        EndGameAction();
    } else if (isUseTutorial) {
        AutoPilotDestroyBot();
    } else {
        FixedUpdateDefault();
    }
    // The road is laid for the player, and a rival may be far ahead.
    if (route.roadAhead() < StoppingRoom) {
        // Written after the driver has acted, so it overrides what that chose. Clearing
        // throttleInput also keeps CheckStuck from counting the waiting car as stalled.
        target->throttleInput = throttleInput = 0;
        target->brakeInput = 1;
    }
}

void VehicleStandardInput::UpdateDistanceTravel() {
    if (route.leftBehind()) {
        // It rejoins at the ring's new start, out of the player's sight.
        route.Begin(route.road(), true);
        // OnRespawn puts the car on savedPoint, so the point has to move on first. Tracking
        // follows, to measure from where the car then stands.
        route.savedPoint = route.savedPoint->nextPoint;
        OnRespawn();
    }
    route.Track(transform());
    target->course = route.useCurve ? route.currentPos.Direction : route.targetDir;
}

void VehicleStandardInput::FixedUpdateDefault() {
    // Before the race is on, the controls are not read: the car runs at full throttle under the
    // rolling start's cap.
    if (!race->isRace()) {
        target->maxSpeedForward = RollingStartSpeed;
        return PlayerFixedUpdate(1);
    }
    ReadControls();
    target->maxSpeedForward = target->maxSpeedOrigin;
    PlayerFixedUpdate(throttleInput);
}

void VehicleStandardInput::ReadControls() {
    const MobileControls& touch = InputManager::MobileInput;
    const bool tilts = dataManager->player.controlVihecle == ControlVihecle::TiltSteering;
    steerInput =
        std::clamp(Input::horizontal() + (tilts ? Input::tilt() : TouchSteerGain * touch.steerInput), -1.f, 1.f);
    // Exactly 0 tells KeepToRoute that nobody steers, so a device held almost level must not leave
    // a small remainder.
    playerSteer = tilts && std::abs(steerInput) <= TiltDeadZone ? 0 : steerInput;
    handbrakeInput = Input::Held(Key::Space) ? 1 : 0;
    // Without a gas button the gas is held down. With one, the vertical axis serves both pedals:
    // at -0.7, with no touch, the gas clamps to 0 and the brake gets 0.7.
    const float gas = dataManager->useGasButton ? Clamp01(Input::vertical() + touch.accelInput) : 1;
    MixPedals(gas, Clamp01(touch.brakeInput - Input::vertical()));
}

void VehicleStandardInput::MixPedals(float gas, float brake) {
    throttleInput = brakeInput = 0;
    if (speed() > Slight) {
        throttleInput = gas;
        brakeInput = brake;
    } else if (brake > Slight) {
        // The brake is tested before the gas, so a car that accelerates by itself can still be
        // reversed: gas 1 and brake 0.5 at a standstill give a throttle of -0.5.
        throttleInput = -brake;
    } else if (gas > Slight) {
        (speed() < -Slight ? brakeInput : throttleInput) = gas;
    }
}

void VehicleStandardInput::PlayerFixedUpdate(float throttle) {
    const float steer = KeepToRoute(playerSteer, {route.targetDir, speed(), AlignRate, route.currentPos.UpDir});
    SetTargetInput(steer, brakeInput != 0 ? -1 : throttle);
}

// Beyond 45 degrees off the route the car is pulled back whatever the player does, and steering
// away from the route is dropped: with rightDot at 0.8, a steer of -1 becomes 0. Nearer than that,
// the player's steering passes untouched. Without any, the car is straightened and rightDot itself
// serves as the steering.
float VehicleStandardInput::KeepToRoute(float steer, const RouteKeeping& keeping) {
    flipCheck = glm::dot(route.currentPos.UpDir, transform().right());
    turnCheck = SignedAngle(keeping.routeDirection, transform().forward(), route.currentPos.UpDir);
    rightDot = glm::dot(route.targetDir, transform().right());

    if (std::abs(turnCheck) > MaxAngleSteering) {
        Align(keeping.speed, keeping.pullBackRate);
        return steer * rightDot < 0 ? 0 : steer;
    }
    if (steer != 0) return steer;
    Align(keeping.speed, AlignRate);
    // Comes on top of the turn in Align and grows with speed: at 20 m/s, with rightDot 0.5 and a
    // step of 0.02 s, it adds 0.2 degrees to Align's 1.2. A standing car does not turn.
    TurnAbout(transform(), keeping.turnAxis, keeping.speed * Time::fixedDelta() * rightDot);
    return rightDot;
}

// Turning the body alone would leave the car moving the old way, so the velocity is blended too.
// The blend is not clamped: the rate times the step must stay below 1, as with 6 per second at
// 0.02 s, which closes 0.12 of the gap.
void VehicleStandardInput::Align(float alignSpeed, float rate) {
    const float share = Time::fixedDelta() * rate;
    transform().Rotate({0, rightDot * alignSpeed * share, 0});
    m_Rigidbody->velocity = LerpUnclamped(m_Rigidbody->velocity, route.targetDir * alignSpeed, share);
}

void VehicleStandardInput::SetTargetInput(float steer, float throttle) {
    target->steerInput = std::clamp(steer, -1.f, 1.f);
    target->throttleInput = vehicleNitro->boostSuccess() ? 1 : throttle;
    target->brakeInput = brakeInput;
    target->handbrakeInput = handbrakeInput;
    if (fakeSteerZ) Lean(target->steerInput);
}

// The angle goes against the steering: right makes it negative. From 20 degrees, full right
// steering takes it down at 120 degrees a second to about zero and at 60 beyond. Past the limit
// the other branch eases it back, so a held turn hovers around 30 degrees.
void VehicleStandardInput::Lean(float steer) {
    const float step = Time::fixedDelta();
    // Coming back from the other side is twice as quick.
    if (leanAngle * steer != 0) leanValueScale = leanAngle * steer > 0 ? 2 : 1;
    if ((leanAngle > -MaxLean && steer > Slight) || (leanAngle < MaxLean && steer < -Slight)) {
        leanAngle -= steer * leanValueScale * step * LeanRate;
    } else {
        leanAngle = Lerp(leanAngle, 0, step * LeanReturnRate);
    }
    meshTransform.SetLocalRotation(Slerp(meshTransform.localRotation(), Euler(0, 0, leanAngle), step * LeanSmoothing));
}

void VehicleStandardInput::Update() {
    if (race && !isEnd && !target->paused) CheckStuck();
}

// Any of the three signs keeps the clock running, so two seconds askew followed directly by a
// little over two stalled are enough. One good frame sets it back to 0.
void VehicleStandardInput::CheckStuck() {
    const bool stalled = speed() < StuckSpeed && throttleInput > 0;
    const bool lost =
        glm::distance(transform().position(), route.currentPos.Position) > route.currentPos.OvertakeZoneRight;
    const bool askew = std::abs(flipCheck) > FlippedSine || std::abs(turnCheck) > StuckAngle;
    // A step's length for each frame: the limit is reached a little sooner than it says.
    timeIdleCount = stalled || lost || askew ? timeIdleCount + Time::fixedDelta() : 0;
    if (timeIdleCount <= TimeIdleMax || !route.savedPoint) return;
    // Cleared before the car is put back, to give it a whole new wait: the stored angles are still
    // the bad ones until the next step.
    timeIdleCount = 0;
    ++respawnCount_;
    OnRespawn();
}

void VehicleStandardInput::OnRespawn() {
    if (!route.savedPoint) return;
    const Transform& waypoint = route.savedPoint->transform();
    transform().SetPrecisePosition(RoadSpawn::GetPhysicPointOnRoad(waypoint.precisePosition(), waypoint.up()));
    transform().SetRotation(waypoint.rotation());
    GetComponent<StepInterpolation>()->Snap();
}

void VehicleStandardInput::EndGameAction() {
    rightDot = glm::dot(Normalized(route.targetFocus.Position - transform().position()), transform().right());
    // The member is cleared too, since the brake lamps follow it and not the controller's.
    target->brakeInput = target->handbrakeInput = brakeInput = 0;
    target->steerInput = AutopilotGain * rightDot;
    target->throttleInput = 1;
    if (fakeSteerZ) Lean(0);
}

void VehicleStandardInput::SetTarget(const Transform& trafficCar) {
    targetBot = trafficCar;
    isUseTutorial = true;
    m_Rigidbody->velocity = Normalized(m_Rigidbody->velocity) * RammingSpeed;
}

void VehicleStandardInput::OnFinishTutorial() {
    targetBot = nullptr;
    isUseTutorial = false;
}

void VehicleStandardInput::AutoPilotDestroyBot() {
    if (!targetBot) return;
    const float step = Time::fixedDelta();
    const Vec3 aim =
        Normalized(targetBot->position() + RammingLead * route.currentPos.Direction - transform().position());
    const float aimDot = glm::dot(aim, transform().right());
    transform().Rotate({0, aimDot * step * RammingBodyTurn, 0});
    // On a level road both turns share an axis and add up: an aimDot of 0.5 turns the car at 45
    // degrees a second.
    TurnAbout(transform(), Axis::Up, aimDot * step * RammingWorldTurn);
    Vec3& velocity = m_Rigidbody->velocity;
    velocity = Lerp(velocity, aim * glm::length(velocity), step * AlignRate);

    target->course = aim;
    target->brakeInput = target->handbrakeInput = 0;
    target->throttleInput = 1;
    target->steerInput = AutopilotGain * aimDot;
}

// On a curving route the camera takes its place from the route's point, so a car that has rolled
// over or left the road does not drag it along.
Vec3 VehicleStandardInput::GetDeadPos() const {
    if (!route.useCurve) return transform().position() + CrashCameraHeight * Axis::Up;
    return route.currentPos.Position + CrashCameraHeight * route.currentPos.UpDir;
}

Quat VehicleStandardInput::GetDeadRot() const {
    return route.useCurve ? route.currentPos.rotation() : NoRotation;
}

Vec3 VehicleStandardInput::GetDeadLookAt() const {
    if (!route.useCurve) return transform().TransformPoint({0, CrashCameraHeight, CrashCameraReach});
    return route.road().GetRoutePoint(route.realDistanceTravel + CrashCameraReach).Position +
           CrashCameraHeight * Axis::Up;
}

}  // namespace nm
