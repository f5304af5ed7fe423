/*
 * Holds the buttons' state and publishes it once in each physics step, with an automatic
 * accelerator mixed in.
 */
#include "world/vehicles/input_manager.h"

#include "core/data/data_manager.h"

namespace nm {
namespace {

constexpr float FullSteeringHandling = 80;  // points of handling

}  // namespace

MobileControls InputManager::MobileInput;

float InputManager::CurrentHandle() {
    DataManager* data = DataManager::Instance();
    return data ? data->CurrentCar().handling() : 1;
}

void InputManager::SetSteerMobile(float steer) {
    // Handling of 40 halves the steering; 80 or more leaves it whole.
    MobileInputTarget.steerInput = steer * std::min(CurrentHandle() / FullSteeringHandling, 1.f);
}

void InputManager::FixedUpdate() {
    if (!enableMobileInput) return;
    const MobileControls& held = MobileInputTarget;
    const float assisted = std::max(
        {mobileAutoAccel, std::abs(held.steerInput) * mobileSteerAccel, held.boostButton ? mobileBoostAccel : 0});
    MobileInput = held;
    // A full brake turns an assist of 0.3 into -0.7, so the pedal's own value wins.
    MobileInput.accelInput = std::max(held.accelInput, assisted - held.brakeInput);
}

}  // namespace nm
