#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collision.h"
#include "engine/scene/layer.h"

namespace nm {

// Knows what each body touches, and announces the contacts of a step.
class ContactTracker {
public:
    void Examine(btCollisionDispatcher& dispatcher);
    void Announce();

private:
    struct Touch {
        Ref<Rigidbody> body;
        RefId otherBodyId;  // none for scenery
        Layer otherLayer;
        bool announced = false;
        int stepsApart = 0;

        // Of the current step; no contacts if the two did not press on each other.
        Ref<GameObject> other = nullptr;
        Ref<Rigidbody> otherBody = nullptr;
        Vec3 relativeVelocity{0};
        Vec3 impulse{0};
        std::vector<ContactPoint> contacts = {};
    };

    void Record(const btCollisionObject& own, const btCollisionObject& other, const btManifoldPoint& point, float side);
    Touch& FindOrAdd(Rigidbody& body, Rigidbody* otherBody, Layer otherLayer);

    std::vector<Touch> touches;
};

}  // namespace nm
