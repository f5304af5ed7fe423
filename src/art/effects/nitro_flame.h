#pragma once

#include "engine/scene/component.h"

namespace nm {

class ParticleSystem;

// A flickering jet along its object's +Z, which burns while a particle system emits.
class NitroFlame : public Component {
public:
    // The jet lights the road `height` below it.
    NitroFlame(const ParticleSystem& embers, float height);

private:
    void Update() override;

    const ParticleSystem& embers;
    GameObject& flame;
    GameObject& jet;
    float strength = 0;
};

}  // namespace nm
