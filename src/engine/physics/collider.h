#pragma once

#include <memory>

#include "engine/base/signal.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace nm {

class ColliderShape;
class Rigidbody;

// An object's shape for contacts and casts; its scale is ignored. A solid collider belongs to the nearest Rigidbody
// at or above its object, and without one it is scenery. A trigger stops nothing and reports what passes through.
// Give the object its layer before the collider is enabled.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Null for scenery and for a trigger.
    Rigidbody* attachedBody() const { return body; }
    // The point itself if it lies inside. Not for a sheet.
    Vec3 ClosestPoint(const Vec3& point) const;

    // Given the solid collider of a body, debris excepted. Both may move at any speed: the whole step is examined.
    Signal<Collider&> onTriggerEnter;
    Signal<Collider&> onTriggerExit;

    // For the engine.
    ColliderShape& shape() const { return *shape_; }
    void FindOwner();

protected:
    Collider();
    void SetShape(std::unique_ptr<ColliderShape> shape);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LeaveOwner();

    std::unique_ptr<ColliderShape> shape_;
    Rigidbody* body = nullptr;
    bool isTrigger_ = false;
    bool inWorld = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3{0});

    const Vec3& size() const { return size_; }
    const Vec3& center() const { return center_; }

private:
    Vec3 size_;
    Vec3 center_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, const Vec3& center = Vec3{0});
};

// A collider made of a mesh that has at least one triangle.
class MeshCollider : public Collider {
public:
    enum class Kind {
        // Scenery only: a one-sided, gently curved surface such as a road or a wall, solid for some metres behind its
        // faces. It pushes along their normals alone, so nothing catches on an edge or a seam.
        Sheet,
        Convex,
    };

    explicit MeshCollider(MeshPtr mesh, Kind kind = Kind::Sheet);

    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);

private:
    MeshPtr mesh_;
    Kind kind;
};

}  // namespace nm
