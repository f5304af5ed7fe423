/*
 * Simulates short-lived particles on the CPU and turns them into quads that face the camera.
 * LateUpdate measures how the object and camera moved, advances the living particles, then gives
 * birth to new ones; Build later reads the result without changing it. Positions and velocities
 * are in the world's space or the object's, as settings.worldSpace says, and EmitOne, TrackMotion
 * and Build must agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/view.h"

namespace nm {
namespace {

// Anything faster was put there, not moved.
constexpr float FastestMotion = 300;

// Stores the new position even when the speed is rejected, so a jump costs one frame of zero
// velocity. With a delta of 0.02, a move of 1 gives 50, while a move of 10 gives 500 and counts as
// none. Delta must not be zero.
Vec3 VelocityOf(PreciseVec3& last, const PreciseVec3& now, float delta) {
    const Vec3 velocity = Vec3{now - std::exchange(last, now)} / delta;
    return glm::length(velocity) < FastestMotion ? velocity : Vec3{0};
}

// Drawing z evenly, rather than the angle, spreads directions evenly over the cap instead of
// crowding them at the axis. For 180 degrees z runs from -1 to 1, the whole sphere. The max keeps
// rounding from putting a negative number under the root.
Vec3 DirectionInCone(float degrees) {
    const float z = Random::looks().Range(std::cos(degrees * DegToRad), 1.f);
    const float around = Random::looks().Range(0.f, 2 * Pi);
    return {Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(1 - z * z, 0.f)), z};
}

}  // namespace

float Spread::Draw() const {
    return Random::looks().Range(min, max);
}

// Starts the clock again but leaves living particles alone, so a replay adds its burst to them.
void ParticleSystem::Play() {
    emitting = true;
    playTime = 0;
    Emit(settings.burst);
    for (const GameObject* child : gameObject().children()) {
        if (auto* part = child->GetComponent<ParticleSystem>()) part->Play();
    }
}

void ParticleSystem::Stop() {
    emitting = false;
    for (const GameObject* child : gameObject().children()) {
        if (auto* part = child->GetComponent<ParticleSystem>()) part->Stop();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne(0);
}

void ParticleSystem::OnEnable() {
    FacingRenderer::OnEnable();
    // Otherwise the first frame would take the way moved while disabled for velocity.
    lastPosition = transform().precisePosition();
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    FacingRenderer::OnDisable();
    // Stop reaches the children's systems too, but Clear empties this one alone.
    Stop();
    Clear();
}

// Motion is tracked first because births use ownVelocity, and the living advance before births
// because EmitOne already moves a newborn through its part of the frame. The fraction owed carries
// over: a rate of 90 at 60 frames a second owes 1.5, so one is born, and the 0.5 left makes two in
// the next frame.
void ParticleSystem::LateUpdate() {
    const float delta = settings.useUnscaledTime ? Time::unscaledDelta() : Time::delta();
    if (delta <= 0) return;
    TrackMotion(delta);
    Advance(delta);
    if (!emitting) return;

    // Born all through the frame, so that a fast emitter leaves a trail and not clumps.
    for (owed += settings.rate * delta; owed >= 1; --owed) EmitOne(Random::looks().Value() * delta);
    playTime += delta;
    // Without a duration, a burst with no rate ends after its first frame, while a system with
    // neither stays emitting until Stop.
    emitting = settings.duration > 0 ? playTime < settings.duration : settings.rate > 0 || settings.burst == 0;
}

void ParticleSystem::TrackMotion(float delta) {
    if (!settings.worldSpace) return;
    ownVelocity = VelocityOf(lastPosition, transform().precisePosition(), delta);
    if (const Camera* camera = Camera::main()) {
        cameraVelocity = VelocityOf(lastCameraPosition, camera->transform().precisePosition(), delta);
    }
}

void ParticleSystem::Advance(float delta) {
    // Held at zero so that strong drag stops a particle rather than reversing it: drag 3 over 0.5
    // seconds would give -0.5.
    const float slowing = std::max(1 - settings.drag * delta, 0.f);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + settings.acceleration * delta) * slowing;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        particle.remainingLife -= delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLife <= 0; });
}

void ParticleSystem::EmitOne(float secondsAgo) {
    // At the limit a birth is dropped, not postponed: LateUpdate still counts it off what is owed.
    if (static_cast<int>(particles.size()) >= settings.maxParticles) return;
    Random& random = Random::looks();
    PreciseVec3 position = settings.box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    Vec3 velocity = DirectionInCone(settings.cone) * settings.speed.Draw();
    if (settings.worldSpace) {
        position = transform().precisePosition() + PreciseVec3{transform().TransformDirection(position)};
        velocity = transform().TransformDirection(velocity) + ownVelocity * settings.inheritVelocity;
    }
    // Back then the emitter was ownVelocity * secondsAgo behind, and the particle has flown since.
    // At 10 for the emitter and 2 for the particle, 0.01 seconds put it 0.08 behind.
    position += (velocity - ownVelocity) * secondsAgo;

    const float lifetime = settings.lifetime.Draw();
    const float spin = settings.spin.Draw();
    // The lifetime goes in twice, as the whole and as what remains; Build gets the age from their
    // ratio.
    particles.push_back({position, velocity, settings.size.Draw(), spin == 0 ? 0 : random.Range(0.f, 360.f), spin,
                         lifetime, lifetime, settings.tints.empty() ? Colors::White : random.Pick(settings.tints)});
}

void ParticleSystem::Build(const View& view, MeshData& quads) const {
    const Mat4 toView = transform().MatrixFrom(view.origin);
    const glm::mat3 screenAxes = glm::mat3_cast(view.rotation);
    for (const Particle& particle : particles) {
        const float age = 1 - particle.remainingLife / particle.lifetime;
        const float radius = particle.size * settings.growth.Evaluate(age) / 2;
        const Vec3 center =
            settings.worldSpace ? view.Relative(particle.position) : Vec3{toView * Vec4{particle.position, 1}};
        const Color color = settings.color.Evaluate(age) * particle.tint;
        if (settings.stretch > 0) {
            const Vec3 motion =
                settings.worldSpace ? particle.velocity - cameraVelocity : glm::mat3{toView} * particle.velocity;
            // The centre is relative to the eye, so the cross product below is square to both
            // streak and line of sight, which turns the quad to the camera. A motion of 10 with
            // stretch 0.1 reaches 0.5 each way, plus the radius, which keeps a slow particle from
            // shrinking to nothing.
            const Vec3 along = motion * settings.stretch / 2.f + Normalized(ProjectOnPlane(motion, center)) * radius;
            AddQuad(quads, center, Normalized(glm::cross(along, center)) * radius, along, color);
        } else {
            const float angle = particle.rotation * DegToRad;
            const Vec2 turn = Vec2{std::cos(angle), std::sin(angle)} * radius;
            AddQuad(quads, center, screenAxes * Vec3{turn, 0}, screenAxes * Vec3{-turn.y, turn.x, 0}, color);
        }
    }
}

}  // namespace nm
