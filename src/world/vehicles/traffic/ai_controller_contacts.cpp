// What becomes of a traffic car that a race car runs into.

#include "core/audio/sound_fx.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/step_interpolation.h"
#include "world/race_link.h"
#include "world/vehicles/detachable_part.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

// The tail begins this share of the car's length behind its middle.
constexpr float TailShare = 0.4f;
constexpr float SpeedKeptInBump = 0.1f;  // of the car's speed

constexpr float HeavyMass = 1000;       // kilograms
constexpr float HeavyDrag = 5;          // per second
constexpr float BumpSlideTime = 0.5f;   // seconds
constexpr float WreckTime = 2;          // seconds
constexpr float RivalWreckTime = 2.5f;  // seconds

// A destroyed car weighs next to nothing, so that it does not slow the player.
constexpr float FlyingMass = 1;           // kilograms
constexpr float BoostedLaunchSpeed = 10;  // m/s
constexpr float LaunchSpeed = 12;         // m/s
constexpr float TumbleTorque = 4000;      // newton metres
constexpr float WheelLaunchSpeed = 16;    // m/s
constexpr float WheelTorque = 5000;       // newton metres

}  // namespace

// Handles the first contact with a race car and ignores later ones until StartGame rearms the car.
// Even where the contact has no other effect, such as with a shield, the car stops driving. A
// collider tagged as player or rival must have a VehiclePropManager on it or above it, as the
// result is used unchecked.
void AIController::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (aiTrigger_ || (tag != Tags::Player && tag != Tags::Rival)) return;
    aiTrigger_ = true;
    VehiclePropManager& car = *other.gameObject().GetComponentInParent<VehiclePropManager>();
    const Vec3 contact = boxCollider.ClosestPoint(other.transform().position());
    tag == Tags::Player ? MeetPlayer(car, contact) : MeetRival(car, contact);
}

void AIController::MeetPlayer(VehiclePropManager& car, const Vec3& contact) {
    if (!race.isRace()) return;
    // In the car's own space, with the middle at 0. A car of 5 metres has its tail behind -2; a
    // factor of 1.2 moves that to -2.4, leaving 0.1 metres of tail.
    const float tailStart = -TailShare * boxCollider.size().z * factorForCarSpecial;
    const bool sideHit = !isReverse && race.isHighSpeed() && transform().InverseTransformPoint(contact).z > tailStart;

    // The order decides the outcome. The tutorial destroys the car at any speed, and a boost or a
    // side hit does so before the shield is asked. Without a shield, an oncoming car or a fast hit
    // on the tail is fatal, and what remains is a slow bump.
    if (race.isUseTutorial()) {
        BeDestroyed(car, contact);
        race.OnFinishTutorial();
    } else if (sideHit || race.isBoosting()) {
        BeDestroyed(car, contact);
    } else if (race.useShield()) {
        return;
    } else if (isReverse || race.isHighSpeed()) {
        // The sign tells an oncoming car from one going the same way: row 7 is passed as -7 or 7.
        race.OnDead(isReverse ? -botIndex : botIndex);
    } else {
        car.PreventRotate(SpeedKeptInBump, true, true);
        StaticRigid();
        // Started after StaticRigid, which stops all running sequences and would end this one too.
        StartSequence(BeBumped());
    }
}

void AIController::MeetRival(VehiclePropManager& car, const Vec3& contact) {
    // The car has already been marked as hit, so it stands still even though the rival is
    // unharmed.
    if (car.vehicleController.isImmortal) return;
    if (car.vehicleController.speed() > race.highSpeedConfig()) {
        car.vehicleCustomEffect.PlayBrokenParticles(contact);
        car.OnDead();
    } else {
        car.PreventRotate(SpeedKeptInBump, true, false);
        StaticRigid();
        visual.shadows->SetActive(false);
    }
    // Has to follow StaticRigid, whose StopAllSequences would cancel the removal.
    After(RivalWreckTime, [this] { Remove(); });
}

void AIController::BeDestroyed(VehiclePropManager& car, const Vec3& contact) {
    const bool tutorial = race.isUseTutorial();
    const bool isLeft = car.transform().InverseTransformPoint(transform().position()).x < 0;
    car.PreventRotate(SpeedKeptInBump, false, true);
    race.DestroyTrigger(contact, isLeft);
    Rigidbody& body = BecomeWreck(FlyingMass);
    visual.shadows->SetActive(false);

    const Vec3 away = Normalized(transform().position() - contact);
    if (race.isBoosting()) {
        // Up and against the push. If away is level, the sum is the square root of 2 long, which
        // gives about 14 m/s.
        body.AddForce((Axis::Up - away) * BoostedLaunchSpeed, ForceMode::VelocityChange);
    } else {
        race.CamDestroyAnim(contact, isLeft);
        // The tutorial uses a fixed direction. Otherwise the route point is needed, which
        // FollowRoute fills in on a curved route.
        const Vec3 onward = tutorial ? Axis::Up - Axis::Forward : currentRoutPoint.Direction + currentRoutPoint.UpDir;
        body.AddForce((away + onward) * LaunchSpeed, ForceMode::VelocityChange);
    }
    body.AddTorque(transform().forward() * TumbleTorque);
    CreateWheelPhysicFake();
    After(WreckTime, [this] { Remove(); });
}

// Lets the bumped car slide for half a second, then stops it and frees its height again, with the
// tilt still locked. It is removed 2.5 seconds after the hit, as a car hit by a rival is.
Sequence AIController::BeBumped() {
    co_await WaitSeconds(BumpSlideTime);
    wreck->velocity = wreck->angularVelocity = Vec3{0};
    wreck->frozenPosition = glm::bvec3{false};
    co_await WaitSeconds(WreckTime);
    Remove();
}

// Hands the car over from the route to physics. Relies on aiTrigger_ being set already, or
// SetIsActive would hide a car of the later rows. Clearing canActive keeps Botmanager from waking
// the wreck.
Rigidbody& AIController::BecomeWreck(float mass) {
    SoundFX::hitBotSnd();
    StopAllSequences();
    canActive = false;
    SetIsActive(false);
    // A car hit while still parked has its smoothing off, as only Wake turns it on.
    smoothing.SetEnabled(true);
    wreck = gameObject().AddComponent<Rigidbody>(mass);
    wreck->SetCenterOfMass(boxCollider.center());
    // Solid from now on, until ClearWreck makes it a trigger again for the next life.
    boxCollider.SetTrigger(false);
    return *wreck;
}

void AIController::StaticRigid() {
    Rigidbody& body = BecomeWreck(HeavyMass);
    body.drag = HeavyDrag;
    // With its height and tilt locked, the car can only slide over the ground and turn about the
    // vertical.
    body.frozenPosition = {false, true, false};
    body.frozenRotation = {true, false, true};
}

void AIController::CreateWheelPhysicFake() {
    GameObject& wheel = visual.looseWheel->Copy(gameObject());
    const Vec3 axle = Random::game().Pick(visual.axles)->transform().localPosition();
    // The axle gives the place along the car and the bounds give the side. An axle at X 0 in a car
    // 1.8 metres wide puts the wheel at -0.9 or 0.9.
    const float side = Random::game().Chance(0.5f) ? visual.bounds.min.x : visual.bounds.max.x;
    wheel.transform().SetLocalPosition(axle + Axis::Right * side);
    wheel.SetLayer(Layer::Debris);
    wheel.SetActive(true);
    LetFly(wheel);
    wheel.AddComponent<SphereCollider>(visual.wheelRadius);
    auto& body = wheel.AddComponent<Rigidbody>(FlyingMass);
    body.AddForce((transform().up() + transform().forward()) * WheelLaunchSpeed, ForceMode::VelocityChange);
    body.AddTorque(transform().up() * WheelTorque);
    // Kept so that ClearWreck can destroy the wheel along with the wreck.
    flyingWheel = wheel;
}

// Called by both Remove and StartGame, so it has to cope with nothing to clear. Each reference is
// emptied as its object is destroyed, so a second call does no more than set the trigger.
void AIController::ClearWreck() {
    boxCollider.SetTrigger(true);
    if (wreck) std::exchange(wreck, nullptr)->Destroy();
    if (flyingWheel) std::exchange(flyingWheel, nullptr)->Destroy();
}

}  // namespace nm
