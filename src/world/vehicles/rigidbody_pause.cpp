/*
 * Records a pause or release request and carries it out in the next physics step, once for each
 * change.
 */
#include "world/vehicles/rigidbody_pause.h"

#include "engine/physics/rigidbody.h"
#include "world/vehicles/vehicle_controller.h"

namespace nm {

void RigidbodyPause::PauseAction(bool active, bool restoreMotion) {
    pause = active;
    addForce = restoreMotion;
}

void RigidbodyPause::FixedUpdate() {
    if (pause == m_pausedState) return;
    m_pausedState = pause;
    if (pause) {
        // Read before the body turns kinematic, and handed back on release as a velocity change,
        // which ignores mass.
        m_velocity = body.velocity;
        m_angularVelocity = body.angularVelocity;
    }
    body.SetKinematic(pause);
    vehicle.SetEnabled(!pause);
    if (!pause && addForce) {
        body.AddForce(m_velocity, ForceMode::VelocityChange);
        body.AddTorque(m_angularVelocity, ForceMode::VelocityChange);
    }
}

}  // namespace nm
