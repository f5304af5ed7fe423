/*
 * Owns the physics world and passes each simulation step straight on to it.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/physics_world.h"

namespace nm {

PhysicsSystem::PhysicsSystem() : world(std::make_unique<PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Simulate(float step) {
    world->Step(step);
}

}  // namespace nm
