#pragma once

#include <vector>

#include "engine/base/math.h"

namespace nm {

class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // away from the other thing
};

// What a body has run into.
struct Collision {
    GameObject& other;
    Rigidbody* otherBody;                // null for scenery
    Vec3 relativeVelocity;               // the other's less the body's own, before they met
    Vec3 impulse;                        // on the body, newton seconds
    std::vector<ContactPoint> contacts;  // never empty
};

}  // namespace nm
