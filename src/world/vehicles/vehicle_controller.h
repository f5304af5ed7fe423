#pragma once

#include "engine/vehicle/vehicle.h"

namespace nm {

// The engine's vehicle, with what the game adds to it.
class VehicleController : public Vehicle {
public:
    using Vehicle::Vehicle;

    float maxSpeedOrigin = 40;    // m/s: the car's own cap, which nitro raises
    float defaultSpeedIdle = 15;  // m/s: the rival is never straightened up more gently than at this speed
    bool isImmortal = false;      // traffic cannot wreck it
    bool isPlayer = true;
    int damageHealth = 0;          // how hard the last dent was
    float timeDelayCollision = 0;  // the car coasts for this many seconds

    // A hard collision.
    Signal<> collisionEvent;

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    float DriveThrottle() const override;
    float DriveCurveShape() const override;
};

}  // namespace nm
