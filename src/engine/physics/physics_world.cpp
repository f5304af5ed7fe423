/*
 * Runs a physics step from start to end. Scenery is placed, bodies and then joints feed the
 * library, it resolves the step, and the bodies take the result back before contacts and triggers
 * are examined and announced. Colliders sit in lists by layer, from which scenery, triggers and
 * visitors are picked anew in each step. Solver bodies and constraints reach the current world
 * through instance(), so it has to exist before them and outlive them.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sheet.h"
#include "engine/scene/roster.h"

namespace nm {
namespace {

PhysicsWorld* current = nullptr;

// Racers pass through each other, and debris lands on the scenery without troubling anyone.
constexpr std::pair<Layer, Layer> PassThrough[] = {
    {Layer::Player, Layer::Player},
    {Layer::Debris, Layer::Player},
    {Layer::Debris, Layer::Traffic},
    {Layer::Debris, Layer::Debris},
};

// The library's defaults reserve megabytes for thousands of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

int LayerIndex(const Collider& collider) {
    return static_cast<int>(collider.gameObject().layer());
}

}  // namespace

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    // A kinematic body has no mass and counts as static here, so two of them, or one and scenery,
    // make no contact.
    if (first.isStaticObject() && second.isStaticObject()) return false;
    const Layer one = static_cast<const GameObject*>(first.getUserPointer())->layer();
    const Layer other = static_cast<const GameObject*>(second.getUserPointer())->layer();
    return std::ranges::none_of(PassThrough, [&](const auto& pair) {
        return pair == std::pair{one, other} || pair == std::pair{other, one};
    });
}

PhysicsWorld::PhysicsWorld() : configuration(SmallPools()) {
    current = this;
    RegisterSheetContacts(dispatcher);
    // Leaves the bounds of static objects alone, so whoever moves one must update them, as
    // SolverBody::ReadPose does.
    dynamics_.setForceUpdateAllAabbs(false);
    dynamics_.getPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::~PhysicsWorld() {
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::instance() {
    return *current;
}

void PhysicsWorld::Add(Collider& collider) {
    colliders[LayerIndex(collider)].push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Looks through each layer, since the object may have changed its layer after Add.
    for (auto& layer : colliders) std::erase(layer, &collider);
}

void PhysicsWorld::Step(float step) {
    // Without an enabled body the whole step is skipped, trackers included.
    if (Roster<Rigidbody>::all().empty()) return;
    PlaceScenery();
    for (Rigidbody* body : Roster<Rigidbody>::all()) body->BeginStep(step);
    for (Joint* joint : Roster<Joint>::all()) joint->BeginStep();
    // Zero substeps makes the library take exactly one step of the given length, not slices of its
    // own fixed one.
    dynamics_.stepSimulation(step, 0);
    for (Rigidbody* body : Roster<Rigidbody>::all()) body->EndStep();

    // Listeners may change anything, so none runs before both lists are drawn up.
    contactTracker.Examine(dispatcher);
    ExamineTriggers();
    triggerTracker.Announce();
    contactTracker.Announce();
}

void PhysicsWorld::PlaceScenery() {
    for (const auto& layer : colliders) {
        for (Collider* collider : layer) {
            if (collider->isTrigger() || collider->attachedBody()) continue;
            collider->shape().Follow(collider->transform());
            collider->shape().BeScenery(collider->gameObject());
        }
    }
}

void PhysicsWorld::ExamineTriggers() {
    triggers.clear();
    visitors.clear();
    for (const auto& layer : colliders) {
        for (Collider* collider : layer) {
            // A collider on a body counts as a visitor even if it is a trigger too. One on debris
            // is listed only if it is a trigger.
            const bool visits = collider->attachedBody() && collider->gameObject().layer() != Layer::Debris;
            if (!visits && !collider->isTrigger()) continue;
            (visits ? visitors : triggers).push_back(collider);
            // Bodies have moved in this step, so their shapes must catch up before the tracker
            // compares them.
            collider->shape().Follow(collider->transform());
            collider->shape().MeasureTravel();
        }
    }
    triggerTracker.Examine(triggers, visitors);
}

}  // namespace nm
