/*
 * Ties a race car's components together and steadies it after a hard collision. LoadPop connects
 * the collision event to PreventRotate, which starts a hold with less speed, no spin and added
 * drag. FixedUpdate counts the hold down and then lifts the drag.
 */
#include "world/vehicles/vehicle_prop_manager.h"

#include "engine/base/time.h"

namespace nm {
namespace {

constexpr float SpeedKeptInCollision = 0.6f;  // of the car's speed
constexpr float HoldTime = 1;                 // seconds
constexpr float HoldAngularDrag = 2;          // per second
constexpr float CoastTime = 0.25f;            // seconds

}  // namespace

// Each component fetched here must already be on the object, as the pointers are dereferenced at
// once.
VehiclePropManager::VehiclePropManager(CarVisual visual)
    : visual(std::move(visual)),
      vehicleController(*GetComponent<VehicleController>()),
      rigidbodyPause(*GetComponent<RigidbodyPause>()),
      m_rigidbody(*GetComponent<Rigidbody>()),
      vehicleNitro(*GetComponent<VehicleNitro>()),
      vehicleAudio(*GetComponent<VehicleAudio>()),
      vehicleCustomEffect(*GetComponent<VehicleCustomEffect>()),
      vehicleStandardInput(*GetComponent<VehicleStandardInput>()),
      vehicleVisualStats(*GetComponent<VehicleVisualStats>()),
      vehicleDamage(*GetComponent<VehicleDamage>()) {}

void VehiclePropManager::LoadPop() {
    vehicleDamage.InitDamage();
    vehicleController.collisionEvent.Connect(*this, [this] {
        // During a hold, further hard collisions do not cut the speed again; 30 m/s drops to 18
        // once, not to 10.8.
        if (!delayRotate) PreventRotate(SpeedKeptInCollision, true, false);
    });
}

void VehiclePropManager::OnDead() {
    vehicleController.isImmortal = true;
    vehicleStandardInput.OnDead();
}

void VehiclePropManager::SetPaused(bool paused, bool restoreMotion) {
    rigidbodyPause.PauseAction(paused, restoreMotion);
    // The flag also freezes the coasting countdown in VehicleController.
    vehicleController.paused = paused;
}

void VehiclePropManager::PreventRotate(float scaleSpeed, bool slowDown, bool byTraffic) {
    if (slowDown) {
        m_rigidbody.velocity *= scaleSpeed;
        m_rigidbody.angularVelocity = Vec3{0};
        m_rigidbody.angularDrag = HoldAngularDrag;
    }
    // A call during a hold starts the full second again, with or without slowDown.
    delayRotate = true;
    delayRotateTime = HoldTime;
    triggerAI = byTraffic;
    vehicleController.timeDelayCollision = CoastTime;
}

void VehiclePropManager::FixedUpdate() {
    if (!delayRotate) return;
    delayRotateTime -= Time::fixedDelta();
    if (delayRotateTime >= 0) return;
    delayRotate = triggerAI = false;
    // Drag returns to zero, not to a value kept from before the hold.
    m_rigidbody.angularDrag = 0;
}

}  // namespace nm
