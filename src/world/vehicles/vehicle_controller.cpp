#include "world/vehicles/vehicle_controller.h"

#include "engine/base/time.h"
#include "world/vehicles/vehicle_damage.h"

namespace nm {
namespace {

constexpr float HardCollisionSpeed = 10;  // m/s
// Above half the cap the force curve takes nothing away, so that the car does reach it.
constexpr float FullForceShape = 0.9999f;

}  // namespace

void VehicleController::FixedUpdate() {
    if (!paused && timeDelayCollision > 0) timeDelayCollision -= Time::fixedDelta();
    Vehicle::FixedUpdate();
}

float VehicleController::DriveThrottle() const {
    return timeDelayCollision > 0 ? 0 : throttleInput;
}

float VehicleController::DriveCurveShape() const {
    return std::abs(speed()) > speedCap() / 2 ? FullForceShape : forceCurveShape;
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
    Vehicle::OnCollisionEnter(collision);
    if (auto* damage = GetComponent<VehicleDamage>()) damage->Collision(collision);
    if (glm::length(collision.relativeVelocity) > HardCollisionSpeed) collisionEvent.Emit();
}

}  // namespace nm
