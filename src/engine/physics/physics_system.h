#pragma once

#include <memory>

#include "engine/engine_system.h"

namespace nm {

class PhysicsWorld;

// Steps the bodies, then announces triggers and contacts.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void Simulate(float step) override;

private:
    std::unique_ptr<PhysicsWorld> world;
};

}  // namespace nm
