#pragma once

#include <array>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/trigger_tracker.h"

namespace nm {

// The running simulation. The library resolves contacts and joints between the few solid things; triggers and casts
// are answered from plain lists, so the many pickups and traffic cars cost it nothing.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& instance();

    btDiscreteDynamicsWorld& dynamics() { return dynamics_; }
    const std::vector<Collider*>& collidersOn(int layer) const { return colliders[layer]; }
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void Step(float step);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void PlaceScenery();
    void ExamineTriggers();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics_{&dispatcher, &broadphase, &solver, &configuration};

    std::array<std::vector<Collider*>, LayerCount> colliders;  // the enabled ones, by layer
    std::vector<Collider*> triggers;                           // these two are filled anew in each step
    std::vector<Collider*> visitors;
    TriggerTracker triggerTracker;
    ContactTracker contactTracker;
};

}  // namespace nm
