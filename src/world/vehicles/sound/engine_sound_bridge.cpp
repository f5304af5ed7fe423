/*
 * Copies gearbox and vehicle readings to the layered sound at each update, and runs a short
 * sequence at a gear change during which the pedal counts as released. _OnStart must come first,
 * since it stores the gearbox.
 */
#include "world/vehicles/sound/engine_sound_bridge.h"

#include "engine/tween/tweens.h"
#include "engine/vehicle/gearbox.h"
#include "world/vehicles/sound/layered_sound_base.h"
#include "world/vehicles/vehicle_controller.h"

namespace nm {

void EngineSoundBridge::_OnStart(float maxRpm, const Gearbox& gears, float scaleVolume) {
    gearbox = &gears;
    lastGear = gears.gear();
    layeredSound.maxRPMLimit = maxRpm;
    layeredSound.carMaxSpeed = vehicle.maxSpeedForward;
    layeredSound._OnStart(scaleVolume);
}

void EngineSoundBridge::_OnUpdate() {
    if (gearbox->gear() != lastGear && !shifting.running()) shifting = StartSequence(Shift());
    layeredSound.engineCurrentRPM = gearbox->rpm();
    layeredSound.carCurrentSpeed = vehicle.speed();
    layeredSound.isShifting = shifting.running();
    layeredSound.gasPedalPressing = !layeredSound.isShifting && vehicle.throttleInput > 0;
    if (layeredSound.enableReverseGear) layeredSound.isReversing = gearbox->gear() == Gearbox::Reverse;
}

Sequence EngineSoundBridge::Shift() {
    co_await WaitSeconds(waitAtShifting);
    Tweens::LocalRotate(*this, bodywork, Vec3{0}, waitAtShifting);
    // Taken only after the wait, so a further change in the meantime is absorbed into this shift.
    lastGear = gearbox->gear();
}

}  // namespace nm
