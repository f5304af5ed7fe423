#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"

namespace nm {

class Rigidbody;

enum class JointMotion { Locked, Limited, Free };

// What a joint allows along and about its object's X, Y and Z.
struct JointMotions {
    std::array<JointMotion, 3> linear{};
    std::array<JointMotion, 3> angular{};

    bool operator==(const JointMotions&) const = default;
};

// Holds a body to one above it in the tree, at its own origin and as the two stand when the joint is made. With all
// six motions locked the body is kinematic and rides along, at no cost and with no play.
class Joint : public Component {
public:
    Joint(Rigidbody& body, Rigidbody& anchor, const JointMotions& motions);
    ~Joint() override;

    const JointMotions& motions() const { return motions_; }
    void SetMotions(const JointMotions& motions);

    // How far a limited motion goes, either way.
    float linearLimit = 0.05f;
    float angularLimit = 20;

    // For the engine.
    void BeginStep();
    void LetGoOf(const Rigidbody& dropped);

private:
    struct Constraint;

    void OnEnable() override;
    void OnDisable() override;
    void SetRiding(bool riding);

    Ref<Rigidbody> body;
    Ref<Rigidbody> anchor;
    // The joint's place in the anchor's space.
    Vec3 restPosition;
    Quat restRotation;
    JointMotions motions_;
    std::unique_ptr<Constraint> constraint;
};

}  // namespace nm
