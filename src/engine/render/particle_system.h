#pragma once

#include "engine/render/facing_renderer.h"

namespace nm {

// A value drawn anew for each particle.
struct Spread {
    float min = 0;
    float max = min;

    float Draw() const;
};

// What a particle system emits, along its object's +Z.
struct ParticleSettings {
    float rate = 0;      // per second
    int burst = 0;       // at each Play
    float duration = 0;  // of the rate's emission; 0 for as long as it plays
    int maxParticles = 256;
    bool playOnEnable = true;
    bool worldSpace = true;  // else they move with the object
    bool useUnscaledTime = false;

    Vec3 box{0};      // the size of the space in which they are born
    float cone = 15;  // the widest angle to +Z; 180 is every way
    Spread lifetime{1};
    Spread speed{1};
    Spread size{0.2f};
    Spread spin{0};             // degrees per second; any spin also starts at a random angle
    float inheritVelocity = 0;  // the share of the object's own
    Vec3 acceleration{0};
    float drag = 0;  // per second

    // These run over a particle's life, 0..1.
    Curve growth{{0, 1}};
    Gradient color = {};
    std::vector<Color> tints = {};  // each particle takes one
    // Draws each as a streak along its way past the camera, this many seconds long.
    float stretch = 0;
};

// Small short-lived pictures. They are only looks: their chance never touches the game's.
class ParticleSystem : public FacingRenderer {
public:
    struct Particle {
        PreciseVec3 position;
        Vec3 velocity;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float remainingLife;
        Color tint;
    };

    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;
    std::vector<Particle> particles;

    // Both also reach the systems on its object's children, so that one effect can be made of several.
    void Play();
    // Ends the emission; those alive live on.
    void Stop();
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool isEmitting() const { return emitting; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Build(const View& view, MeshData& quads) const override;
    void TrackMotion(float delta);
    void Advance(float delta);
    void EmitOne(float secondsAgo);

    bool emitting = false;
    float playTime = 0;
    float owed = 0;  // the fraction of a particle that is due
    PreciseVec3 lastPosition{0};
    Vec3 ownVelocity{0};
    PreciseVec3 lastCameraPosition{0};
    Vec3 cameraVelocity{0};
};

}  // namespace nm
