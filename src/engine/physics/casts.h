#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/layer.h"

namespace nm {

class Collider;

struct RaycastHit {
    Collider* collider;
    PreciseVec3 point;
    Vec3 normal;
    float distance;  // how far the ray, or the sphere's centre, went
};

// The first collider on the way, triggers included, where it stands now. `direction` has length 1.
namespace Physics {

std::optional<RaycastHit> Raycast(const PreciseVec3& origin, const Vec3& direction, float length, LayerMask layers);
std::optional<RaycastHit> SphereCast(const PreciseVec3& origin, float radius, const Vec3& direction, float length,
                                     LayerMask layers);

}  // namespace Physics
}  // namespace nm
