#include "engine/vehicle/vehicle.h"

#include "engine/base/time.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigidbody.h"

namespace nm {
namespace {

// A wheel's ray starts this far above its hub, so that a hard landing cannot put it under the road.
constexpr float RayHeadroom = 0.5f;
// Below this speed the steering fades out: a car cannot turn on the spot.
constexpr float RollingSpeed = 5;
// Harder cornering than this leans the body no further, so the inner wheels never lift.
constexpr float FullLeanGrip = 28;
constexpr float StandingSpeed = 0.1f;
constexpr float MaxYawRate = 3;  // radians a second
// Below this speed the engine holds the car back less and less.
constexpr float EngineBrakingSpeed = 15;
constexpr float ImpactSpeed = 4;
constexpr float ScrapeInterval = 0.05f;
constexpr float ShownSteerLag = 0.06f;
// Beyond this many degrees a frame, spokes would seem to stand or to run backwards.
constexpr float MaxShownSpin = 31;

// Bends 0..1 upwards for a bias above 0.5 and downwards below it, keeping both ends.
float Bias(float value, float bias) {
    const float kept = std::clamp(bias, 0.0001f, 0.9999f);
    return value / ((1 / kept - 2) * (1 - value) + 1);
}

}  // namespace

Wheel::Wheel(Transform& wheelTransform, float radius, bool steers)
    : wheelTransform(&wheelTransform), hub(wheelTransform.localPosition()), radius(radius), steers(steers) {}

Vehicle::Vehicle(Rigidbody& body, std::vector<Wheel> wheels, VehicleSettings settings)
    : wheels(std::move(wheels)), settings(std::move(settings)), body(body) {
    body.onCollisionEnter.Connect(*this, &Vehicle::OnCollisionEnter);
    body.onCollisionStay.Connect(*this, [this](const Collision& collision) {
        if (Time::now() - lastImpactTime >= ScrapeInterval) ReportImpact(collision);
    });
}

float Vehicle::speed() const {
    return body.isKinematic() ? speed_ : glm::dot(body.velocity, transform().forward());
}

void Vehicle::FixedUpdate() {
    if (paused) return;
    steerInput = std::clamp(steerInput, -1.f, 1.f);
    throttleInput = std::clamp(throttleInput, -1.f, 1.f);
    brakeInput = Clamp01(brakeInput);
    handbrakeInput = Clamp01(handbrakeInput);
    speed_ = speed();
    sideSlip_ = 0;

    const float step = Time::fixedDelta();
    ApplySuspension(step);
    if (!grounded()) return;
    ApplyDriveAndBrakes(step);
    ApplySteering(step);
    ApplyGrip(step);
}

void Vehicle::ApplySuspension(float step) {
    const Vec3 up = transform().up();
    const float omega = 2 * Pi * settings.springFrequency;
    const float load = body.mass() / wheels.size();
    Vec3 normals{0};
    support = 0;
    for (Wheel& wheel : wheels) {
        const Vec3 mount = transform().TransformDirection(wheel.hub);
        const PreciseVec3 origin = transform().precisePosition() + PreciseVec3{mount + up * RayHeadroom};
        const float restLength = RayHeadroom + wheel.radius;
        const auto hit = Physics::Raycast(origin, -up, restLength + settings.travel, MaskOf(Layer::Road));
        wheel.grounded = hit && wheel.attached;
        wheel.lift = wheel.grounded ? restLength - hit->distance : MoveTowards(wheel.lift, -settings.travel, step);
        if (!wheel.grounded) continue;

        // The springs are wound to carry the car at its rest height.
        const Vec3 offset = mount - transform().TransformDirection(body.centerOfMass());
        const float rising = glm::dot(body.VelocityAt(offset), hit->normal);
        const float push = Rigidbody::Gravity + omega * omega * wheel.lift - 2 * settings.damping * omega * rising;
        body.AddForceAt(hit->normal * (load * std::max(push, 0.f)), offset);
        normals += hit->normal;
        support += 1.f / wheels.size();
    }
    if (grounded()) groundNormal = Normalized(normals);
    body.AddForce(-groundNormal * (settings.downforce * speed_ * speed_), ForceMode::Acceleration);
}

float Vehicle::DriveAcceleration(float throttle) const {
    const float cap = throttle < 0 ? maxSpeedReverse : maxSpeedForward;
    const float share = Clamp01(speed_ * Sign(throttle) / std::max(cap, 0.1f));
    const float pull = std::min(Bias(1 - share, DriveCurveShape()), settings.gearPull.Evaluate(share));
    return throttle * std::min(maxDriveForce * settings.driveEfficiency * pull / body.mass(), settings.traction);
}

void Vehicle::ApplyDriveAndBrakes(float step) {
    const Vec3 ahead = Normalized(ProjectOnPlane(transform().forward(), groundNormal));
    const float pace = std::abs(speed_);
    // There is no drive against the way the car rolls until it has stopped, and no reverse against the brake.
    float throttle = DriveThrottle();
    if ((throttle * speed_ < 0 && pace > StandingSpeed) || (throttle < 0 && brakeInput > 0)) throttle = 0;

    const float coasting = settings.engineBraking * Clamp01(pace / EngineBrakingSpeed) + settings.airDrag * pace * pace;
    float slowing = (1 - std::abs(throttle)) * coasting;
    slowing += brakeInput * maxBrakeForce * settings.brakeEfficiency / body.mass();
    slowing += handbrakeInput * settings.handbrake;
    slowing += std::clamp((pace - speedCap()) / step, 0.f, settings.overspeedBraking);
    const float tyres = DriveAcceleration(throttle) - Sign(speed_) * std::min(slowing, pace / step);
    body.AddForceAt(ahead * (tyres * support * body.mass()), -groundNormal * settings.pitchLever);

    // The assist makes up for slopes, so that a car holds its cap on a climb.
    body.AddForce(ahead * (Rigidbody::Gravity * ahead.y * support), ForceMode::Acceleration);
}

void Vehicle::ApplySteering(float step) {
    const float sideSpeed = steerInput * maxSteerAngle * settings.sideSpeedPerDegree;
    const float wanted = std::atan(sideSpeed / std::max(std::abs(speed_), settings.fullSteeringSpeed)) * Sign(speed_);
    const Vec3 nose = ProjectOnPlane(transform().forward(), groundNormal);
    const float offCourse = SignedAngle(ProjectOnPlane(course, groundNormal), nose, groundNormal) * DegToRad;

    const float rate = std::clamp((wanted - offCourse) / settings.turnLag, -MaxYawRate, MaxYawRate) *
                       Clamp01(std::abs(speed_) / RollingSpeed);
    const float change = (rate - glm::dot(body.angularVelocity, groundNormal)) * support;
    // The yaw rate settles much sooner than the heading, which keeps the heading from overshooting.
    body.AddTorque(groundNormal * (change * Damping(settings.turnLag / 5, step)), ForceMode::VelocityChange);
}

void Vehicle::ApplyGrip(float step) {
    const Vec3 right = Normalized(ProjectOnPlane(transform().right(), groundNormal));
    const float slip = glm::dot(body.velocity, right);
    const float limit = settings.maxGrip * Lerp(1, settings.handbrakeGrip, handbrakeInput);
    const float grip = std::clamp(-slip * Damping(settings.gripLag, step) / step, -limit, limit);
    // Rolling, the tyres bend the car's way without taking from its speed.
    const Vec3 across = std::abs(speed_) > RollingSpeed ? ProjectOnPlane(right, Normalized(body.velocity)) : right;
    const float lever = settings.rollLever * FullLeanGrip / std::max(std::abs(grip), FullLeanGrip);
    body.AddForceAt(across * (grip * support * body.mass()), -groundNormal * lever);
    sideSlip_ = std::abs(slip);
}

void Vehicle::Update() {
    if (paused) return;
    const float delta = Time::delta();
    shownSteer =
        Lerp(shownSteer, steerInput * maxSteerAngle * settings.shownSteerFactor, Damping(ShownSteerLag, delta));
    const float spin = speed_ * delta / wheels.front().radius * RadToDeg;
    shownSpin = Repeat(shownSpin + std::clamp(spin, -MaxShownSpin, MaxShownSpin), 360);
    for (const Wheel& wheel : wheels) {
        wheel.wheelTransform->SetLocalPosition(wheel.hub + Axis::Up * std::min(wheel.lift, settings.travel));
        wheel.wheelTransform->SetLocalEulerAngles({shownSpin, wheel.steers ? shownSteer : 0, 0});
    }
}

void Vehicle::OnCollisionEnter(const Collision& collision) {
    ReportImpact(collision);
}

void Vehicle::ReportImpact(const Collision& collision) {
    if (glm::length(collision.relativeVelocity) <= ImpactSpeed) return;
    Vec3 sum{0};
    for (const ContactPoint& contact : collision.contacts) sum += transform().InverseTransformPoint(contact.point);
    localImpactPosition = sum / static_cast<float>(collision.contacts.size());
    localImpactVelocity = transform().InverseTransformDirection(collision.relativeVelocity);
    lastImpactTime = Time::now();
    onImpact.Emit();
}

}  // namespace nm
