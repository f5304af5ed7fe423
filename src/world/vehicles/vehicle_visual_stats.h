#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nm {

class VehicleController;
class VehicleStandardInput;
struct CarVisual;

enum class TurnDirection { None, Left, Right };

// A race car's lamps and moving details, which follow its driver's inputs.
class VehicleVisualStats : public Component {
public:
    VehicleVisualStats(const CarVisual& visual, const VehicleController& vehicleController,
                       const VehicleStandardInput& vehicleInput);

    // For the cameras.
    Transform& inCarLookAtPoint;
    Transform& outSideLookAtPoint;
    GameObject& body;  // with the wheels
    GameObject& shadow;

    bool onNightMap = false;
    bool onTunnel = false;
    bool onLightFake = false;  // the camera's leave to show the headlights

    // Wheel models that spin for show, whatever the car does.
    std::vector<Transform*> listWheel;
    bool isRotateFake = true;
    float speedRotate = -120;  // degrees a second; forwards is negative

    bool useLightFake() const { return onNightMap || onTunnel; }
    void UseLightFake(bool on) { lightFake.SetActive(on); }
    void SetBrake(bool braking) { lightBrake.SetActive(braking); }
    // 0.75 s, or 2.25 s in full. It ends with the car shown.
    Sequence FlickerEffect(bool fullTime);
    void MoveShadowFakeFunc();

    // Flashes the headlights twice.
    void StartAction();
    // Signals as steering that way would.
    void SetTurnLeft(bool isLeft);
    void SetTurnOff() { steeredSide = TurnDirection::None; }

private:
    void FixedUpdate() override;
    void UpdateTurnSignals();
    Sequence Blink(GameObject& signal);
    Sequence FlashHeadlights();
    void SpinWheels();
    void TurnSteeringWheel();

    const VehicleController& vehicleController;
    const VehicleStandardInput& vehicleInput;
    GameObject& lightFake;
    GameObject& lightBrake;
    GameObject& lightTurnLeft;
    GameObject& lightTurnRight;
    GameObject* steeringWheel;  // a rival has none

    TurnDirection steeredSide = TurnDirection::None;
    TurnDirection currentTurnDir = TurnDirection::None;
    int lightLoopCount = 0;
    RunningSequence blinking;
    RunningSequence flashing;
    float orbitX = 0;  // degrees
    float temSteer = 0;
};

}  // namespace nm
