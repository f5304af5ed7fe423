#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace nm {

class Collider;
class SolverBody;

enum class ForceMode {
    Force,           // for the length of the next step
    Acceleration,    // the same, whatever the mass
    Impulse,         // at once
    VelocityChange,  // the same, whatever the mass
};

// Moves its object by the laws of motion; its shape is the solid colliders at and under that object. The transform
// may be set at any time. Add a StepInterpolation to have it drawn smoothly, unless an object above it has one.
class Rigidbody : public Component {
public:
    static constexpr float Gravity = 9.81f;

    explicit Rigidbody(float mass = 1);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // In the object's space.
    const Vec3& centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vec3& center);
    // A kinematic body is moved by its transform alone, and has no velocity.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    // Forces and torques are in world space. A kinematic body ignores them.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // `offset` leads from the centre of mass to the point.
    void AddForceAt(const Vec3& force, const Vec3& offset);
    Vec3 VelocityAt(const Vec3& offset) const { return velocity + glm::cross(angularVelocity, offset); }

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // radians a second
    float maxAngularSpeed = 7;
    // The share of each velocity that is lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    bool useGravity = true;
    // Along and about the world's axes.
    glm::bvec3 frozenPosition{false};
    glm::bvec3 frozenRotation{false};

    // The first step of a contact, and each later one. All the scenery of a layer counts as one thing, so crossing a
    // seam starts no new contact.
    Signal<const Collision&> onCollisionEnter;
    Signal<const Collision&> onCollisionStay;

    // For the engine.
    bool isSimulated() const { return simulated; }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    // Made on demand, and again after any change of shape or mass.
    SolverBody& solverBody();
    void BeginStep(float step);
    void EndStep();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReassignColliders() const;
    void DropSolverBody();

    float mass_;
    Vec3 centerOfMass_{0};
    bool isKinematic_ = false;
    bool simulated = false;
    Vec3 pendingForce{0};
    Vec3 pendingTorque{0};
    std::vector<Collider*> colliders_;
    std::unique_ptr<SolverBody> solverBody_;
};

}  // namespace nm
