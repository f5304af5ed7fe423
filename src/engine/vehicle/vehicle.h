#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/vehicle/vehicle_settings.h"

namespace nm {

// A sprung ray. The vehicle lifts, steers and spins the transform, which stands at the hub.
struct Wheel {
    Wheel(Transform& wheelTransform, float radius, bool steers);

    Transform* wheelTransform;
    Vec3 hub;  // at rest, in the vehicle's space
    float radius;
    bool steers;
    bool attached = true;

    bool grounded = false;
    float lift = 0;  // of the hub above its rest
};

// Drives a rigid body on sprung wheels. The handling is assisted, as in an arcade: the steering asks for a speed
// across the road and the tyres deliver it, so the car answers alike at any speed and cannot spin.
class Vehicle : public Component {
public:
    Vehicle(Rigidbody& body, std::vector<Wheel> wheels, VehicleSettings settings);

    // Steering and throttle run -1..1, the brakes 0..1. A negative throttle is reverse.
    float steerInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    // The way the road runs here, which the steering is measured from. Without one it turns the car on and on.
    Vec3 course{0};

    float maxSpeedForward = 40;   // m/s
    float maxSpeedReverse = 7;    // m/s
    float maxSteerAngle = 6;      // degrees
    float maxDriveForce = 30000;  // newtons
    float maxBrakeForce = 14000;  // newtons
    // How the drive force falls towards the cap: evenly at 0.5, ever later towards 1.
    float forceCurveShape = 0.5f;
    bool paused = false;

    std::vector<Wheel> wheels;
    const VehicleSettings settings;

    // In m/s along its nose; negative backwards. A kinematic body keeps the speed at which it was frozen.
    float speed() const;
    // How fast the tyres slide sideways, in m/s.
    float sideSlip() const { return sideSlip_; }
    bool grounded() const { return support > 0; }

    // Raised by a knock, and again and again by a scrape. Where it was and how the other thing moved, in the
    // vehicle's space.
    Signal<> onImpact;
    Vec3 localImpactPosition{0};
    Vec3 localImpactVelocity{0};

protected:
    void FixedUpdate() override;
    // The first step of a contact.
    virtual void OnCollisionEnter(const Collision& collision);
    // The throttle and the force curve's shape that the driven wheels get.
    virtual float DriveThrottle() const { return throttleInput; }
    virtual float DriveCurveShape() const { return forceCurveShape; }
    // The cap in the direction of travel.
    float speedCap() const { return speed_ < 0 ? maxSpeedReverse : maxSpeedForward; }

    Rigidbody& body;

private:
    void Update() override;
    void ApplySuspension(float step);
    void ApplyDriveAndBrakes(float step);
    float DriveAcceleration(float throttle) const;
    void ApplySteering(float step);
    void ApplyGrip(float step);
    void ReportImpact(const Collision& collision);

    float speed_ = 0;  // at the start of the step
    float sideSlip_ = 0;
    float support = 0;  // the share of the wheels that are on the ground
    Vec3 groundNormal = Axis::Up;
    double lastImpactTime = -1;
    float shownSteer = 0;
    float shownSpin = 0;
};

}  // namespace nm
