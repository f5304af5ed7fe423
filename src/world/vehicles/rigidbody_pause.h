#pragma once

#include "engine/scene/component.h"

namespace nm {

class Rigidbody;
class VehicleController;

// Freezes a car where it is, and lets it go again, in the next physics step.
class RigidbodyPause : public Component {
public:
    RigidbodyPause(Rigidbody& body, VehicleController& vehicle) : body(body), vehicle(vehicle) {}

    // With `restoreMotion` a released car carries on as it was going; without, it starts from rest.
    void PauseAction(bool active, bool restoreMotion);

private:
    void FixedUpdate() override;

    Rigidbody& body;
    VehicleController& vehicle;
    bool pause = false;
    bool addForce = false;
    bool m_pausedState = false;
    Vec3 m_velocity{0};
    Vec3 m_angularVelocity{0};
};

}  // namespace nm
