/*
 * Drives a car's lamps, wheels and steering wheel from what its driver does. FixedUpdate reads the
 * driver's inputs at each physics step, while blinking, flashing and flickering are sequences that
 * wait between phases. FixedUpdate leaves the headlights alone while a flash is running, or it
 * would undo the dark phases.
 */
#include "world/vehicles/vehicle_visual_stats.h"

#include "art/cars/car_visual.h"
#include "engine/base/time.h"
#include "world/vehicles/vehicle_controller.h"
#include "world/vehicles/vehicle_standard_input.h"

namespace nm {
namespace {

constexpr float LightTurnTimeLoop = 0.5f;  // seconds on, and as long off
constexpr int LightTurnLoopMax = 3;
constexpr float FlashTime = 0.5f;     // seconds
constexpr float FlickerTime = 0.25f;  // seconds a phase
constexpr int ShortFlickerPhases = 3;
constexpr int FullFlickerPhases = 9;
constexpr float ShadowLift = 0.01f;       // metres
constexpr float DegreesOfRotation = 540;  // from lock to lock
constexpr float SteeringWheelRate = 2;    // per second

Transform& AddPoint(GameObject& car, std::string name, const Vec3& position) {
    Transform& point = car.CreateChild(std::move(name)).transform();
    point.SetLocalPosition(position);
    return point;
}

}  // namespace

// The visual's parts are dereferenced here, all but the steering wheel, so they must exist.
VehicleVisualStats::VehicleVisualStats(const CarVisual& visual, const VehicleController& vehicleController,
                                       const VehicleStandardInput& vehicleInput)
    : inCarLookAtPoint(AddPoint(gameObject(), "Driver's eye", visual.driverEye)),
      outSideLookAtPoint(AddPoint(gameObject(), "Bonnet", visual.bonnet)),
      body(*visual.root),
      shadow(*visual.shadow),
      vehicleController(vehicleController),
      vehicleInput(vehicleInput),
      lightFake(*visual.headLights),
      lightBrake(*visual.brakeLights),
      lightTurnLeft(*visual.leftBlinker),
      lightTurnRight(*visual.rightBlinker),
      steeringWheel(visual.steeringWheel) {}

void VehicleVisualStats::FixedUpdate() {
    UpdateTurnSignals();
    SetBrake(vehicleInput.brakeInput != 0);
    if (!flashing.running()) UseLightFake(useLightFake() && onLightFake);
    if (isRotateFake) SpinWheels();
    if (steeringWheel) TurnSteeringWheel();
}

void VehicleVisualStats::UpdateTurnSignals() {
    if (vehicleInput.steerInput == 0) {
        SetTurnOff();
    } else {
        SetTurnLeft(vehicleInput.steerInput < 0);
    }
    // One blink ends before the next starts, so a change of side shows only after the current one,
    // up to a second later.
    if (currentTurnDir == TurnDirection::None || blinking.running() || lightLoopCount >= LightTurnLoopMax) return;
    ++lightLoopCount;
    blinking = StartSequence(Blink(currentTurnDir == TurnDirection::Left ? lightTurnLeft : lightTurnRight));
}

// Steering held to one side is a single signal: three blinks, then none. Letting go and steering
// that way again starts three more, but only once the last three are over; before that the count
// simply goes on.
void VehicleVisualStats::SetTurnLeft(bool isLeft) {
    const TurnDirection side = isLeft ? TurnDirection::Left : TurnDirection::Right;
    if (std::exchange(steeredSide, side) == side) return;
    if (std::exchange(currentTurnDir, side) != side) lightLoopCount = 0;
}

Sequence VehicleVisualStats::Blink(GameObject& signal) {
    signal.SetActive(true);
    co_await WaitSeconds(LightTurnTimeLoop);
    signal.SetActive(false);
    co_await WaitSeconds(LightTurnTimeLoop);
    // The count is raised before a blink starts, so the third one finds 3 here. If the side
    // changed meanwhile, the count is back at 0 and the new side stays.
    if (lightLoopCount >= LightTurnLoopMax) currentTurnDir = TurnDirection::None;
}

void VehicleVisualStats::SpinWheels() {
    // Wrapping keeps the angle small: after a second at -120 it stands at 240, which sets the
    // wheel to -240, the same as 120.
    orbitX = Repeat(orbitX + Time::fixedDelta() * speedRotate, 360);
    for (Transform* wheel : listWheel) wheel->SetLocalEulerAngles({-orbitX, 0, 0});
}

void VehicleVisualStats::TurnSteeringWheel() {
    temSteer = Lerp(temSteer, vehicleInput.steerInput, SteeringWheelRate * Time::fixedDelta());
    Vec3 angles = steeringWheel->transform().localEulerAngles();
    // Half the travel lies on each side: a steer held at 1 eases the wheel towards -270 degrees.
    angles.z = vehicleController.maxSteerAngle > 0 ? -temSteer * DegreesOfRotation / 2 : 0;
    steeringWheel->transform().SetLocalEulerAngles(angles);
}

// Even phases hide the car and odd ones show it, so both phase counts must be odd: with 3, phases
// 0 to 3 run hidden, shown, hidden, shown.
Sequence VehicleVisualStats::FlickerEffect(bool fullTime) {
    const int phases = fullTime ? FullFlickerPhases : ShortFlickerPhases;
    for (int phase = 0; phase <= phases; ++phase) {
        body.SetActive(phase % 2 == 1);
        shadow.SetActive(phase % 2 == 1);
        if (phase < phases) co_await WaitSeconds(FlickerTime);
    }
}

// Calls add up: each lifts the shadow another centimetre.
void VehicleVisualStats::MoveShadowFakeFunc() {
    shadow.transform().SetLocalPosition(shadow.transform().localPosition() + Axis::Up * ShadowLift);
}

void VehicleVisualStats::StartAction() {
    flashing.Stop();
    flashing = StartSequence(FlashHeadlights());
}

Sequence VehicleVisualStats::FlashHeadlights() {
    for (int phase = 0; phase < 4; ++phase) {
        UseLightFake(phase % 2 == 0);
        co_await WaitSeconds(FlashTime);
    }
}

}  // namespace nm
