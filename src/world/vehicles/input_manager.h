#pragma once

#include "engine/scene/component.h"

namespace nm {

struct MobileControls {
    float accelInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    bool boostButton = false;
};

// What the HUD's pedals and arrows are bound to. One in each race scene.
class InputManager : public Component {
public:
    // As of the last physics step, for the driver and the race.
    static MobileControls MobileInput;
    // As the buttons have set them.
    MobileControls MobileInputTarget;

    bool enableMobileInput = true;
    // The least accelerator while not braking: always, at full steering, and while the boost button is held.
    float mobileAutoAccel = 0.3f;
    float mobileSteerAccel = 0.3f;
    float mobileBoostAccel = 1;

    void SetAccelMobile(float accel) { MobileInputTarget.accelInput = accel; }
    void SetBrakeMobile(float brake) { MobileInputTarget.brakeInput = brake; }
    // Scaled down for a car that handles badly.
    void SetSteerMobile(float steer);
    void SetBoostMobile(bool boost) { MobileInputTarget.boostButton = boost; }
    void ClearCached() { MobileInputTarget = {}; }

    static float CurrentHandle();

private:
    void FixedUpdate() override;
    void OnDisable() override { MobileInput = {}; }
};

}  // namespace nm
