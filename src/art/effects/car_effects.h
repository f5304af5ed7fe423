#pragma once

#include <array>
#include <vector>

#include "art/props/pickups.h"
#include "engine/render/particle_system.h"

namespace nm {

struct CarVisual;

// The effects of one race car, all off at first.
struct CarEffects {
    // Play and Stop these. The flames burn while the boost systems emit.
    std::vector<ParticleSystem*> boost;
    std::vector<ParticleSystem*> throttle;

    // Place one of these, then Play it. Sparks fly along their object's +Z; bursts travel with the car.
    ParticleSystem* sparks = nullptr;
    ParticleSystem* fire = nullptr;
    ParticleSystem* letterBurst = nullptr;
    std::array<ParticleSystem*, PickupKindCount> pickupBursts{};

    // Activate these.
    GameObject* shield = nullptr;
    GameObject* magnet = nullptr;
};

// `parent` is what the car was built under.
CarEffects BuildCarEffects(GameObject& parent, const CarVisual& car);

}  // namespace nm
