/*
 * Keeps each collider tied to the right owner as it is enabled, disabled, reshaped or made a
 * trigger. Each such change first undoes the old tie through LeaveOwner, and FindOwner then looks
 * for a new one if the collider is in the world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace nm {

// Defined here because the unique_ptr needs the complete ColliderShape to destroy it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    // Set before FindOwner, which does nothing while this is false.
    inWorld = true;
    PhysicsWorld::instance().Add(*this);
    FindOwner();
}

void Collider::OnDisable() {
    LeaveOwner();
    PhysicsWorld::instance().Remove(*this);
    inWorld = false;
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger_, trigger) != trigger) FindOwner();
}

void Collider::SetShape(std::unique_ptr<ColliderShape> shape) {
    // The old shape must let go while it still exists, as its scenery object points to its
    // geometry. In a constructor there is no shape yet, and LeaveOwner would dereference null.
    if (shape_) LeaveOwner();
    shape_ = std::move(shape);
    FindOwner();
}

void Collider::FindOwner() {
    if (!inWorld) return;
    // Also leaves `body` null, without which the search below would not start.
    LeaveOwner();
    // Makes the next measured step count as the first, for triggers too, so no travel spans the
    // change.
    shape_->ForgetMotion();
    if (isTrigger_) return;
    for (GameObject* above = &gameObject(); above && !body; above = above->parent()) {
        for (const auto& component : above->components()) {
            auto* candidate = dynamic_cast<Rigidbody*>(component.get());
            if (candidate && candidate->isSimulated()) body = candidate;
        }
    }
    if (body) body->Attach(*this);
}

void Collider::LeaveOwner() {
    // The field is cleared before Detach runs, so attachedBody() is already null during that call.
    if (body) std::exchange(body, nullptr)->Detach(*this);
    shape_->StopBeingScenery();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    shape_->Follow(transform());
    return shape_->ClosestPoint(point);
}

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center) : size_(size), center_(center) {
    SetShape(ColliderShape::Box(size, center));
}

SphereCollider::SphereCollider(float radius, const Vec3& center) {
    SetShape(ColliderShape::Sphere(radius, center));
}

// SetMesh reads `kind`, so it has to be initialised before the body runs.
MeshCollider::MeshCollider(MeshPtr mesh, Kind kind) : kind(kind) {
    SetMesh(std::move(mesh));
}

void MeshCollider::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    SetShape(kind == Kind::Sheet ? ColliderShape::Sheet(mesh_->data()) : ColliderShape::Hull(mesh_->data()));
}

}  // namespace nm
