#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/joint.h"

namespace nm {

// A bumper or the like, held to its car by a joint. Knocks near it first loosen the joint and then break it.
class DetachablePart : public Component {
public:
    bool lockAtStart = true;
    float strength = 100;
    float loosePoint = 35;
    float detachPoint = 0;
    Vec3 addTorqueAfterLoose{0};  // for each metre a second, in the part's space

    bool broken() const { return broken_; }
    void OnCollision(const Collision& collision);

private:
    void Start() override;
    void Update() override;
    void FallOff();

    Ref<Rigidbody> rigid;
    Ref<Joint> joint;
    JointMotions looseMotions;
    bool broken_ = false;
};

// Takes a body out of its car's tree, so that it moves and is smoothed on its own.
void LetFly(GameObject& part);

}  // namespace nm
