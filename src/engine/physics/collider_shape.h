#pragma once

#include <memory>
#include <optional>

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

namespace nm {

// A collider as the physics library sees it: its geometry, and where that stood when last asked.
class ColliderShape {
public:
    static std::unique_ptr<ColliderShape> Box(const Vec3& size, const Vec3& center);
    static std::unique_ptr<ColliderShape> Sphere(float radius, const Vec3& center);
    static std::unique_ptr<ColliderShape> Hull(const MeshData& mesh);
    static std::unique_ptr<ColliderShape> Sheet(const MeshData& mesh);

    ColliderShape(std::unique_ptr<btCollisionShape> geometry, const Vec3& center);

    btCollisionShape& geometry() const { return *geometry_; }
    const btTransform& pose() const { return pose_; }
    // Brings the pose up to date. Nearly free while the object stands still.
    void Follow(const Transform& transform) {
        if (transform.version() != seenVersion) MoveTo(transform);
    }
    bool BoundsMeet(const btVector3& min, const btVector3& max) const {
        return TestAabbAgainstAabb2(min_, max_, min, max);
    }
    const btVector3& min() const { return min_; }
    const btVector3& max() const { return max_; }

    Vec3 ClosestPoint(const Vec3& point) const;
    // Whether two convex shapes overlap, with the other moved by `shift`.
    bool Overlaps(const ColliderShape& other, const btVector3& shift) const;

    // How far it came in this step. A jump, or its first step, counts as no way at all.
    const btVector3& travel() const { return travel_; }
    void MeasureTravel();
    void ForgetMotion() { lastOrigin.reset(); }

    // Makes it something that bodies bump into, or keeps that in its place.
    void BeScenery(GameObject& object);
    void StopBeingScenery();

private:
    void MoveTo(const Transform& transform);

    std::unique_ptr<btCollisionShape> geometry_;
    btVector3 center;
    btTransform pose_ = btTransform::getIdentity();
    btVector3 min_{0, 0, 0};
    btVector3 max_{0, 0, 0};
    std::optional<uint32_t> seenVersion;
    std::optional<btVector3> lastOrigin;
    btVector3 travel_{0, 0, 0};
    std::unique_ptr<btCollisionObject> scenery;
    bool sceneryLags = false;
};

}  // namespace nm
