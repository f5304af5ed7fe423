/*
 * Mirrors one Rigidbody in the physics library. The constructor gathers the colliders into a
 * compound shape and adds the body to the world; the destructor removes it. In each step ReadPose
 * and then, for a body that is not kinematic, ReadMotion copy the owner's state in, and WriteBack
 * copies the result out.
 */
#include "engine/physics/solver_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace nm {

SolverBody::SolverBody(Rigidbody& owner) : owner_(owner) {
    const btTransform center = centerPose();
    for (Collider* collider : owner.colliders()) {
        ColliderShape& part = collider->shape();
        part.Follow(collider->transform());
        shape.addChildShape(center.inverseTimes(part.pose()), &part.geometry());
    }
    // A kinematic body keeps the mass of 0 from Rigid, which the library treats as static. The
    // mass must be set before addRigidBody, which sorts static from moving bodies.
    if (!owner.isKinematic()) {
        btVector3 inertia = ToBullet(Vec3{owner.mass()});
        // Without colliders there is no shape to measure, so the mass itself serves as inertia on
        // each axis.
        if (!owner.colliders().empty()) shape.calculateLocalInertia(owner.mass(), inertia);
        rigid_.setMassProps(owner.mass(), inertia);
        rigid_.setActivationState(DISABLE_DEACTIVATION);
    }
    // Rigidbody::BeginStep already applies gravity.
    rigid_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid_.setCenterOfMassTransform(center);
    // The pair filter reads the layer through this pointer and may run during addRigidBody.
    rigid_.setUserPointer(&owner.gameObject());
    PhysicsWorld::instance().dynamics().addRigidBody(&rigid_);
}

SolverBody::~SolverBody() {
    PhysicsWorld::instance().dynamics().removeRigidBody(&rigid_);
}

SolverBody* SolverBody::Of(const btCollisionObject& object) {
    const btRigidBody* rigid = btRigidBody::upcast(&object);
    return rigid ? &static_cast<const Rigid*>(rigid)->holder : nullptr;
}

btTransform SolverBody::centerPose() const {
    btTransform pose = ToBullet(owner_.transform());
    pose.setOrigin(pose * ToBullet(owner_.centerOfMass()));
    return pose;
}

Vec3 SolverBody::AngularAcceleration(const Vec3& torque) const {
    return FromBullet(rigid_.getInvInertiaTensorWorld() * ToBullet(torque));
}

void SolverBody::ReadPose() {
    rigid_.setCenterOfMassTransform(centerPose());
    rigid_.setFriction(owner_.friction);
    // The library keeps up only the bounds of what it moves itself.
    if (owner_.isKinematic()) PhysicsWorld::instance().dynamics().updateSingleAabb(&rigid_);
}

void SolverBody::ReadMotion() {
    // Kept apart because WriteBack overwrites the owner's velocity before contacts are examined.
    incomingVelocity_ = owner_.velocity;
    rigid_.setLinearVelocity(ToBullet(owner_.velocity));
    rigid_.setAngularVelocity(ToBullet(owner_.angularVelocity));
    // BeginStep clears frozen axes only once; the factors also keep contacts from pushing along
    // them.
    rigid_.setLinearFactor(ToBullet(Vec3{glm::not_(owner_.frozenPosition)}));
    rigid_.setAngularFactor(ToBullet(Vec3{glm::not_(owner_.frozenRotation)}));
}

void SolverBody::WriteBack() const {
    const btTransform& pose = rigid_.getWorldTransform();
    // Undoes centerPose: unrotated, with the centre at (0, 0.5, 0), a solver body at (1, 0.5, 0)
    // puts the object at (1, 0, 0).
    owner_.transform().SetPrecisePosition(FromBullet(pose * ToBullet(-owner_.centerOfMass())));
    owner_.transform().SetRotation(FromBullet(pose.getRotation()));
    owner_.velocity = FromBullet(rigid_.getLinearVelocity());
    owner_.angularVelocity = FromBullet(rigid_.getAngularVelocity());
}

}  // namespace nm
