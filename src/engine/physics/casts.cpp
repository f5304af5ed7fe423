/*
 * Finds the nearest collider along a ray or a swept sphere by testing colliders one at a time
 * instead of asking the library's world. Both public functions hand Cast a query for a single
 * shape; Cast picks the candidates by layer and bounds, and one result object, shared by all the
 * queries, narrows to the closest hit.
 */
#include "engine/physics/casts.h"

#include <bit>

#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"

namespace nm::Physics {
namespace {

// The library's single-shape queries want an object to put in their answer.
btCollisionObject& Nobody() {
    static btCollisionObject nobody;
    return nobody;
}

// Runs `query` on each collider near the way. The result keeps the nearest hit so far.
template <class Result, class Query>
std::optional<RaycastHit> Cast(const btVector3& from, const btVector3& to, double radius, LayerMask layers,
                               Query query) {
    // A box around the whole way, grown by the radius, to rule out far colliders cheaply. From (0,
    // 0, 0) to (10, 0, 0) with radius 1 it spans (-1, -1, -1) to (11, 1, 1).
    btVector3 min = from, max = from;
    min.setMin(to);
    max.setMax(to);
    min -= btVector3{radius, radius, radius};
    max += btVector3{radius, radius, radius};

    Result result{from, to};
    Collider* nearest = nullptr;
    // Each turn takes the lowest set bit and then clears it: a mask of 0b1010 visits layer 1, then
    // layer 3.
    for (; layers != 0; layers &= layers - 1) {
        for (Collider* collider : PhysicsWorld::instance().collidersOn(std::countr_zero(layers))) {
            ColliderShape& shape = collider->shape();
            // Must come before the bounds test and the query, which both read the pose and bounds
            // stored at the last Follow.
            shape.Follow(collider->transform());
            if (!shape.BoundsMeet(min, max)) continue;
            // The result can't name the collider, since every query reports the same Nobody. A
            // smaller fraction afterwards shows that this one was hit nearer; on a tie the earlier
            // collider stays.
            const double before = result.m_closestHitFraction;
            query(shape, result);
            if (result.m_closestHitFraction < before) nearest = collider;
        }
    }
    // Without a hit, the point and normal in the result were never filled in.
    if (!nearest) return std::nullopt;
    // The fraction runs from 0 at the start to 1 at the end, so 0.25 of a 20 m way is a distance
    // of 5.
    return RaycastHit{nearest, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld.safeNormalize()),
                      static_cast<float>(result.m_closestHitFraction * from.distance(to))};
}

}  // namespace

std::optional<RaycastHit> Raycast(const PreciseVec3& origin, const Vec3& direction, float length, LayerMask layers) {
    using Result = btCollisionWorld::ClosestRayResultCallback;
    const btTransform from = ToBullet(origin, NoRotation);
    const btTransform to = ToBullet(origin + PreciseVec3{direction * length}, NoRotation);
    return Cast<Result>(from.getOrigin(), to.getOrigin(), 0, layers, [&](const ColliderShape& shape, Result& result) {
        btCollisionWorld::rayTestSingle(from, to, &Nobody(), &shape.geometry(), shape.pose(), result);
    });
}

std::optional<RaycastHit> SphereCast(const PreciseVec3& origin, float radius, const Vec3& direction, float length,
                                     LayerMask layers) {
    using Result = btCollisionWorld::ClosestConvexResultCallback;
    const btSphereShape sphere{radius};
    const btTransform from = ToBullet(origin, NoRotation);
    const btTransform to = ToBullet(origin + PreciseVec3{direction * length}, NoRotation);
    return Cast<Result>(from.getOrigin(), to.getOrigin(), radius, layers,
                        [&](const ColliderShape& shape, Result& result) {
                            // The last argument is the penetration allowed before a touch counts
                            // as a hit.
                            btCollisionWorld::objectQuerySingle(&sphere, from, to, &Nobody(), &shape.geometry(),
                                                                shape.pose(), result, 0);
                        });
}

}  // namespace nm::Physics
