/*
 * Sets up particle systems, fading gradients and additive materials for effects.
 */
#include "art/effects/particles.h"

namespace nm {

ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleSettings settings, TexturePtr texture,
                             Blend blend) {
    // Must be set before the settings move into the component, which would otherwise get the
    // caller's value.
    settings.playOnEnable = false;
    auto& system = parent.CreateChild(std::move(name)).AddComponent<ParticleSystem>(std::move(settings));
    // A null texture leaves the one that the system already has.
    if (texture) system.material.texture = std::move(texture);
    system.material.blend = blend;
    return system;
}

Gradient FadingOut(Color color, float from) {
    return {{{from, color}, {1, color.WithAlpha(0)}}};
}

Material GlowMaterial(TexturePtr texture) {
    return {.shading = Shading::Unlit, .blend = Blend::Additive, .texture = std::move(texture), .doubleSided = true};
}

}  // namespace nm
