/*
 * Holds one body to another, either by making it kinematic or by a constraint in the physics
 * library. With all motions locked it rides; otherwise BeginStep builds the constraint whenever it
 * is missing and both bodies are simulated. SetMotions, OnDisable and LetGoOf only drop it, and a
 * later BeginStep makes a new one if it is still wanted.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_body.h"
#include "engine/scene/roster.h"

namespace nm {

struct Joint::Constraint : btGeneric6DofSpring2Constraint {
    Constraint(btRigidBody& a, btRigidBody& b, const btTransform& inA, const btTransform& inB)
        : btGeneric6DofSpring2Constraint(a, b, inA, inB) {
        // The second argument turns off collisions between the two joined bodies.
        PhysicsWorld::instance().dynamics().addConstraint(this, true);
    }
    ~Constraint() override { PhysicsWorld::instance().dynamics().removeConstraint(this); }

    void Allow(int axis, JointMotion motion, double limit) {
        const double reach = motion == JointMotion::Locked ? 0 : limit;
        // The library reads an empty range as no limit.
        if (motion == JointMotion::Free) {
            setLimit(axis, 1, -1);
        } else {
            setLimit(axis, -reach, reach);
        }
    }
};

Joint::Joint(Rigidbody& body, Rigidbody& anchor, const JointMotions& motions)
    : body(body),
      anchor(anchor),
      restPosition(anchor.transform().InverseTransformPoint(body.transform().position())),
      restRotation(glm::conjugate(anchor.transform().rotation()) * body.transform().rotation()),
      motions_(motions) {}

Joint::~Joint() = default;

void Joint::OnEnable() {
    Roster<Joint>::Add(*this);
    SetRiding(motions_ == JointMotions{});
}

void Joint::OnDisable() {
    Roster<Joint>::Remove(*this);
    // Off the roster the joint no longer hears LetGoOf, so its constraint must go now, before
    // either solver body does.
    constraint.reset();
    SetRiding(false);
}

void Joint::SetMotions(const JointMotions& motions) {
    motions_ = motions;
    constraint.reset();
    if (isActiveAndEnabled()) SetRiding(motions_ == JointMotions{});
}

void Joint::SetRiding(bool riding) {
    if (!body || body->isKinematic() == riding) return;
    body->SetKinematic(riding);
    // SetKinematic has just zeroed the velocity, so this must follow it; a released body would
    // otherwise start at rest beside a moving anchor.
    if (!riding && anchor) body->velocity = anchor->velocity;
}

void Joint::BeginStep() {
    if (constraint || !body || !anchor || body->isKinematic() || !body->isSimulated() || !anchor->isSimulated()) return;
    // Solver bodies stand at the centre of mass, hence the shifts: a rest height of 2 over a
    // centre at 0.5 gives 1.5.
    constraint = std::make_unique<Constraint>(anchor->solverBody().rigid(), body->solverBody().rigid(),
                                              ToBullet(restPosition - anchor->centerOfMass(), restRotation),
                                              ToBullet(-body->centerOfMass(), NoRotation));
    for (int axis = 0; axis < 3; ++axis) {
        constraint->Allow(axis, motions_.linear[axis], linearLimit);
        // Axes 3 to 5 are the rotations, in radians: 20 degrees is about 0.35. Limits are read
        // only here, so a changed one waits for the next constraint.
        constraint->Allow(axis + 3, motions_.angular[axis], angularLimit * DegToRad);
    }
}

void Joint::LetGoOf(const Rigidbody& dropped) {
    if (body.get() == &dropped || anchor.get() == &dropped) constraint.reset();
}

}  // namespace nm
