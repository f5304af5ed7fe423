#pragma once

#include "engine/physics/bullet.h"

namespace nm {

class Rigidbody;

// A Rigidbody's double in the physics library, which resolves its contacts and joints. It stands at the centre of
// mass, and keeps nothing from one step to the next that the Rigidbody does not hold too.
class SolverBody {
public:
    explicit SolverBody(Rigidbody& owner);
    ~SolverBody();

    // Null for scenery.
    static SolverBody* Of(const btCollisionObject& object);

    Rigidbody& owner() const { return owner_; }
    btRigidBody& rigid() { return rigid_; }
    Vec3 AngularAcceleration(const Vec3& torque) const;
    // As it was before this step's contacts.
    const Vec3& incomingVelocity() const { return incomingVelocity_; }

    void ReadPose();
    void ReadMotion();
    void WriteBack() const;

private:
    // The library's body, with the way back.
    struct Rigid : btRigidBody {
        Rigid(SolverBody& holder, btCollisionShape& shape) : btRigidBody(0, nullptr, &shape), holder(holder) {}
        SolverBody& holder;
    };

    btTransform centerPose() const;

    Rigidbody& owner_;
    btCompoundShape shape{false};
    Rigid rigid_{*this, shape};
    Vec3 incomingVelocity_{0};
};

}  // namespace nm
