#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace nm {

// Both markers span the road at their origin, which belongs on its centre line, and face -Z.

struct FinishGantry {
    GameObject* root = nullptr;
    // Inactive at first. Activating it showers the road beyond the line.
    GameObject* confetti = nullptr;
    // Fountains of sparks beside the line. Play them as the winner comes near.
    std::vector<ParticleSystem*> fountains;
};

FinishGantry BuildFinishGantry(GameObject& parent);
GameObject& BuildCheckpoint(GameObject& parent);

}  // namespace nm
