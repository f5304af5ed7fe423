/*
 * Emit moves the emitter to the start, remembers the target and plays the burst. LateUpdate then
 * draws each particle towards the target through Steer, removes those that have arrived and
 * signals them. Steer only marks a particle by ending its life; the sweep later in the same
 * LateUpdate takes it out.
 */
#include "core/ui/particle_lock_at.h"

#include "engine/base/time.h"

namespace nm {
namespace {

// A particle with no more life than this has arrived.
constexpr float ArrivalSeconds = 0.1f;

float HeadingOf(Vec2 way) {
    return std::atan2(way.y, way.x) * RadToDeg;
}

}  // namespace

void ParticleLockAt::Emit(const RectTransform* start, const RectTransform* end,
                          std::vector<UiParticleSettings::Burst> bursts, bool lookAtTarget) {
    const Vec2 from = start ? start->canvasPosition() : Vec2{0};
    // A heading counts from the right, so 90 is taken off to aim the object's upward axis: a
    // target straight above gives 90 - 90 = 0, no turn.
    if (lookAtTarget && end) transform().SetLocalEulerAngles({0, 0, HeadingOf(end->canvasPosition() - from) - 90});

    // Those already under way stay where they are.
    const Affine before = rectTransform().toCanvas();
    rectTransform().SetCanvasPosition(from);
    const Affine after = rectTransform().toCanvas();
    // Positions are local to the emitter, so each goes out to the canvas by the old transform and
    // back in by the new one.
    for (UiParticles::Particle& one : particle.particles) one.position = after.Unmap(before * one.position);

    target = end;
    if (!bursts.empty()) particle.settings.bursts = std::move(bursts);
    particle.Play();
}

void ParticleLockAt::LateUpdate() {
    // Without a target nothing is steered, and no arrival is swept out or signalled here.
    if (!target || particle.particles.empty()) return;
    const Vec2 goal = rectTransform().toCanvas().Unmap(target->canvasPosition());
    for (UiParticles::Particle& one : particle.particles) Steer(one, goal);

    const auto arrived = [](const UiParticles::Particle& one) { return one.life <= ArrivalSeconds; };
    // Counted before the sweep, so arrivals of one frame share a number: two out of five emit 5
    // twice. The front particle is also checked first, since the sweep may remove it.
    const int alive = static_cast<int>(particle.particles.size());
    const bool oldestArrived = arrived(particle.particles.front());
    for (size_t count = std::erase_if(particle.particles, arrived); count > 0; --count) OnEmitDone.Emit(alive);
    if (oldestArrived) OnTarget.Emit(0);
}

void ParticleLockAt::Steer(UiParticles::Particle& one, Vec2 goal) const {
    if (one.life >= lockAtTime * StartLifetime()) return;
    // With `lockAtTime` 1 and 0.25 seconds left, the particle covers 0.75 of its remaining way in
    // this frame. The clamp keeps a longer life from pushing it backwards.
    const float pull = Clamp01(1 - one.life / lockAtTime);
    one.position = Lerp(one.position, goal, pull);
    if (isRotation) {
        const float heading = HeadingOf(goal - one.position) + deltaAngle;
        one.rotation = Lerp(one.rotation, heading, pull * Time::unscaledDelta() * drift);
    }
    if (glm::distance(one.position, goal) <= distanceToKill) one.life = 0;
}

}  // namespace nm
