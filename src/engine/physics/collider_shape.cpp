/*
 * Builds the library's geometry for a collider and caches its pose and bounds, which MoveTo
 * refreshes when the object's version changes. The closeness and overlap tests work from that
 * cached pose, so Follow must be called before them. The same geometry can also stand in the
 * physics world as scenery, which is moved only when the pose has changed since it was last
 * placed.
 */
#include "engine/physics/collider_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/sheet.h"
#include "engine/scene/step_interpolation.h"

namespace nm {
namespace {

const btVector3 FirstGuess{1, 0, 0};

// The cast is unchecked, so the geometry must really be convex.
const btConvexShape* Convex(const btCollisionShape& shape) {
    return static_cast<const btConvexShape*>(&shape);
}

}  // namespace

std::unique_ptr<ColliderShape> ColliderShape::Box(const Vec3& size, const Vec3& center) {
    // Bullet takes half extents: a size of (2, 4, 6) becomes (1, 2, 3). With no margin, the
    // searches below see the whole box rather than a shrunken core.
    auto box = std::make_unique<btBoxShape>(ToBullet(size * 0.5f));
    box->setMargin(0);
    return std::make_unique<ColliderShape>(std::move(box), center);
}

std::unique_ptr<ColliderShape> ColliderShape::Sphere(float radius, const Vec3& center) {
    return std::make_unique<ColliderShape>(std::make_unique<btSphereShape>(radius), center);
}

std::unique_ptr<ColliderShape> ColliderShape::Hull(const MeshData& mesh) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off recomputing the bounds for each point; recalcLocalAabb does it once,
    // after the points and margin are final.
    for (const Vertex& vertex : mesh.vertices) hull->addPoint(ToBullet(vertex.position), false);
    hull->setMargin(0);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return std::make_unique<ColliderShape>(std::move(hull), Vec3{0});
}

std::unique_ptr<ColliderShape> ColliderShape::Sheet(const MeshData& mesh) {
    return std::make_unique<ColliderShape>(MakeSheet(mesh), Vec3{0});
}

ColliderShape::ColliderShape(std::unique_ptr<btCollisionShape> geometry, const Vec3& center)
    : geometry_(std::move(geometry)), center(ToBullet(center)) {}

void ColliderShape::MoveTo(const Transform& transform) {
    seenVersion = transform.version();
    pose_ = ToBullet(transform);
    // Turns the centre's offset with the object. At (10, 0, 0) after a half turn about Y, a centre
    // of (1, 0, 0) ends up at (9, 0, 0).
    pose_.setOrigin(pose_ * center);
    geometry_->getAabb(pose_, min_, max_);
    sceneryLags = true;
}

Vec3 ColliderShape::ClosestPoint(const Vec3& point) const {
    const btSphereShape dot{0};
    btGjkEpaSolver2::sResults found;
    const btTransform place = ToBullet(point, NoRotation);
    // False means that the point lies inside the geometry, so it is its own closest point.
    if (!btGjkEpaSolver2::Distance(Convex(*geometry_), pose_, &dot, place, FirstGuess, found)) return point;
    // The search leaves margins out, and a sphere is all margin.
    return MoveTowards(Vec3{FromBullet(found.witnesses[0])}, point, static_cast<float>(geometry_->getMargin()));
}

bool ColliderShape::Overlaps(const ColliderShape& other, const btVector3& shift) const {
    const btTransform shifted{other.pose_.getBasis(), other.pose_.getOrigin() + shift};
    btGjkEpaSolver2::sResults found;
    const bool apart =
        btGjkEpaSolver2::Distance(Convex(*geometry_), pose_, Convex(*other.geometry_), shifted, FirstGuess, found);
    // The distance is between the shapes without their margins. Spheres of radius 1 and 2 whose
    // centres are 2.5 apart overlap, since 2.5 <= 3; just touching counts too.
    return !apart || found.distance <= geometry_->getMargin() + other.geometry_->getMargin();
}

// Measures from the previous call, so it belongs once in each step, after Follow. The origin is
// stored even after a jump, so the next step is measured from the new place.
void ColliderShape::MeasureTravel() {
    travel_ = pose_.getOrigin() - lastOrigin.value_or(pose_.getOrigin());
    if (travel_.length2() > StepInterpolation::JumpDistance * StepInterpolation::JumpDistance) travel_.setZero();
    lastOrigin = pose_.getOrigin();
}

void ColliderShape::BeScenery(GameObject& object) {
    btDiscreteDynamicsWorld& world = PhysicsWorld::instance().dynamics();
    if (!scenery) {
        scenery = std::make_unique<btCollisionObject>();
        scenery->setCollisionShape(geometry_.get());
        scenery->setWorldTransform(pose_);
        scenery->setActivationState(ISLAND_SLEEPING);
        scenery->setFriction(1);
        scenery->setUserPointer(&object);
        // Added last, because the world works out the object's bounds from its shape and transform
        // on entry.
        world.addCollisionObject(scenery.get());
    } else if (sceneryLags) {
        scenery->setWorldTransform(pose_);
        // The library keeps its own bounds for the object, and these are recomputed from the
        // transform just set.
        world.updateSingleAabb(scenery.get());
    }
    sceneryLags = false;
}

void ColliderShape::StopBeingScenery() {
    if (!scenery) return;
    // The world holds a plain pointer, so the object must be taken out before it is destroyed.
    PhysicsWorld::instance().dynamics().removeCollisionObject(scenery.get());
    scenery.reset();
}

}  // namespace nm
