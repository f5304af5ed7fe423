/*
 * Integrates a body's motion itself and leaves contacts and joints to its SolverBody. Forces pile
 * up until BeginStep turns them into velocity and hands that over; EndStep fetches pose and
 * velocity back once the library has stepped. Changes of mass, colliders, centre or kinematic
 * state just drop the solver body, and solverBody() builds a new one when next asked.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/solver_body.h"
#include "engine/scene/roster.h"

namespace nm {

Rigidbody::Rigidbody(float mass) : mass_(mass) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    simulated = true;
    Roster<Rigidbody>::Add(*this);
    ReassignColliders();
}

void Rigidbody::OnDisable() {
    simulated = false;
    Roster<Rigidbody>::Remove(*this);
    // Walks a copy, as a Detach along the way would erase from colliders_ itself.
    for (Collider* collider : std::vector{colliders_}) collider->FindOwner();
    DropSolverBody();
}

void Rigidbody::ReassignColliders() const {
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>()) collider->FindOwner();
}

void Rigidbody::Attach(Collider& collider) {
    DropSolverBody();
    colliders_.push_back(&collider);
}

void Rigidbody::Detach(Collider& collider) {
    DropSolverBody();
    std::erase(colliders_, &collider);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    DropSolverBody();
}

void Rigidbody::SetCenterOfMass(const Vec3& center) {
    centerOfMass_ = center;
    DropSolverBody();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic_, kinematic) == kinematic) return;
    velocity = angularVelocity = pendingForce = pendingTorque = Vec3{0};
    DropSolverBody();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingForce += force; break;
        // BeginStep divides by the mass, so it cancels out.
        case ForceMode::Acceleration: pendingForce += force * mass_; break;
        case ForceMode::Impulse: velocity += force / mass_; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingTorque += torque; break;
        case ForceMode::Acceleration: angularVelocity += torque * Time::fixedDelta(); break;
        // Inertia is known only to the solver body, so an impulse waits as a torque: with steps of
        // 0.02, 1 becomes 50, and BeginStep's factor of 0.02 makes it 1 again.
        case ForceMode::Impulse: pendingTorque += torque / Time::fixedDelta(); break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::AddForceAt(const Vec3& force, const Vec3& offset) {
    AddForce(force);
    AddTorque(glm::cross(offset, force));
}

SolverBody& Rigidbody::solverBody() {
    if (!solverBody_) solverBody_ = std::make_unique<SolverBody>(*this);
    return *solverBody_;
}

void Rigidbody::DropSolverBody() {
    if (!solverBody_) return;
    // Constraints refer to the rigid body inside, so joints let go before it is destroyed.
    for (Joint* joint : Roster<Joint>::all()) joint->LetGoOf(*this);
    solverBody_.reset();
}

void Rigidbody::BeginStep(float step) {
    SolverBody& solver = solverBody();
    solver.ReadPose();
    if (isKinematic_) {
        velocity = angularVelocity = Vec3{0};
        return;
    }
    const Vec3 gravity{0, useGravity ? -Gravity : 0, 0};
    // A mass of 2 pushed up by 10 gains (5 - 9.81) * 0.02, about -0.096, in a step of 0.02.
    velocity += (std::exchange(pendingForce, Vec3{0}) / mass_ + gravity) * step;
    // Frozen axes become 0. The clamp keeps strong drag from reversing the motion: 60 * 0.02 would
    // give a factor of -0.2.
    velocity *= Vec3{glm::not_(frozenPosition)} * Clamp01(1 - drag * step);
    // Relies on ReadPose above, which has refreshed the world inertia for the current rotation.
    angularVelocity += solver.AngularAcceleration(std::exchange(pendingTorque, Vec3{0})) * step;
    angularVelocity *= Vec3{glm::not_(frozenRotation)} * Clamp01(1 - angularDrag * step);
    angularVelocity = MoveTowards(Vec3{0}, angularVelocity, maxAngularSpeed);
    solver.ReadMotion();
}

void Rigidbody::EndStep() {
    if (!isKinematic_) solverBody().WriteBack();
}

}  // namespace nm
