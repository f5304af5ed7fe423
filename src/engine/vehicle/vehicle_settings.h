#pragma once

#include "engine/base/curve.h"

namespace nm {

class Json;

// How a vehicle handles. Forces are given as accelerations, so they hold for any mass. A lag is the time in which a
// gap closes to about a third.
struct VehicleSettings {
    // Suspension.
    float springFrequency = 0;  // bounces a second
    float damping = 0;          // 1 stops a bounce just dead
    float travel = 0;           // how far a wheel rises or drops, metres
    float downforce = 0;        // times the speed squared
    // How far below the centre of mass the tyres push. Longer levers lean the body more.
    float rollLever = 0;
    float pitchLever = 0;

    // Drive and brakes.
    float driveEfficiency = 0;  // the share of the drive force that reaches the road
    // What the gears leave of that, by speed as a share of the cap.
    Curve gearPull;
    float traction = 0;  // the hardest the tyres can pull
    float engineBraking = 0;
    float airDrag = 0;  // off the throttle, times the speed squared
    float overspeedBraking = 0;
    float brakeEfficiency = 0;
    float handbrake = 0;

    // Steering.
    float sideSpeedPerDegree = 0;  // how fast full lock crosses the road, per degree of maxSteerAngle
    float fullSteeringSpeed = 0;   // slower than this, the car turns no further off its course
    float turnLag = 0;
    float gripLag = 0;
    float maxGrip = 0;
    float handbrakeGrip = 0;     // the share of the grip that the handbrake leaves
    float shownSteerFactor = 0;  // the front wheels are drawn turned further than they are

    static VehicleSettings Read(const Json& json);
};

}  // namespace nm
