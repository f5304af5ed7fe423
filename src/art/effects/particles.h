#pragma once

#include <string>

#include "engine/render/particle_system.h"

namespace nm {

// A particle system on a new child, waiting for Play. Without a texture its particles are soft dots.
ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleSettings settings,
                             TexturePtr texture = nullptr, Blend blend = Blend::Additive);

// Holds a colour for the first part of a life, then fades it out.
Gradient FadingOut(Color color = Colors::White, float from = 0.5f);

// Light that is added to what lies behind it.
Material GlowMaterial(TexturePtr texture = nullptr);

}  // namespace nm
