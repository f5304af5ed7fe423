#pragma once

#include "engine/base/math.h"

namespace nm {

// One sample of the route's centre line, in world space.
struct RoutePoint {
    Vec3 Position{0};
    Vec3 Direction{0};  // zero where the route does not advance
    Vec3 RightDir{0};   // between two waypoints' right vectors, so slightly short of length 1
    Vec3 UpDir{0};
    float OvertakeZoneRight = 0;  // how far a car may stray from the centre line

    Quat rotation() const { return LookRotation(Direction, UpDir); }
};

}  // namespace nm
