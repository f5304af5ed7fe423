#pragma once

#include "engine/base/signal.h"
#include "engine/ui/ui_particles.h"

namespace nm {

// Steers the particles of its object to a target as their lives run out: coins that fly to their counter.
class ParticleLockAt : public UiComponent {
public:
    explicit ParticleLockAt(UiParticles& particle) : particle(particle) {}

    UiParticles& particle;
    // The last seconds of a life, in which a particle is drawn in.
    float lockAtTime = 1;
    float distanceToKill = 0.025f;
    // Turns the particles along their way, at the rate `drift`, with `deltaAngle` added.
    bool isRotation = false;
    float drift = 10;
    float deltaAngle = 90;

    // For each particle that arrives, with the number alive; and with 0 when the oldest does.
    Signal<int> OnEmitDone, OnTarget;

    // Without a start they come from the middle of the canvas; without bursts the last ones are used.
    void Emit(const RectTransform* start, const RectTransform* end, std::vector<UiParticleSettings::Burst> bursts = {},
              bool lookAtTarget = false);
    void SetTargetTransform(const RectTransform* value) { target = value; }
    float StartLifetime() const { return particle.settings.lifetime; }
    void SetStartLifetime(float seconds) { particle.settings.lifetime = seconds; }

private:
    void LateUpdate() override;
    void Steer(UiParticles::Particle& one, Vec2 goal) const;

    Ref<const RectTransform> target;
};

}  // namespace nm
