#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace nm {

// A pair of numbers is a range to draw from. Lengths are canvas units, times unscaled seconds.
struct UiParticleSettings {
    struct Burst {
        float time;
        int count;
    };

    std::vector<Sprite> sprites = {};
    std::vector<Color> colors = {Colors::White};
    std::vector<Burst> bursts = {};
    float rate = 0;  // a second, for as long as it plays
    bool playsOnEnable = false;

    float lifetime = 1;
    Vec2 size{32, 48};
    Vec2 speed{200, 400};
    Vec2 direction{0, 360};  // degrees clockwise from up
    Vec2 spin{0, 0};         // degrees a second
    float gravity = 0;
    float drag = 0;        // the rate at which speed is lost
    float fadeOut = 0.3f;  // the last share of a life
    bool tumbles = false;  // as paper does
};

// Particles over the interface. They start anywhere in the element's rectangle, and live in its space.
class UiParticles final : public Graphic {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;  // what is left of it
        Color color;
        size_t sprite;
    };

    explicit UiParticles(UiParticleSettings settings) : settings(std::move(settings)) {}

    UiParticleSettings settings;
    std::vector<Particle> particles;

    // Starts the bursts and the steady emission. Particles that are alive stay.
    void Play();
    void Stop() { emitting = false; }
    void Emit(int count);
    bool playing() const { return emitting || !particles.empty(); }

    void Draw(Painter& painter, const Rect& rect) const override;
    // Each picture that a particle may show.
    void Rehearse(Painter& painter, const Rect& rect) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void EmitDue(float delta);

    bool emitting = false;
    float clock = 0;
};

}  // namespace nm
