/*
 * Simulates short-lived sprites in an element's own space and draws them through the painter. Play
 * rewinds a clock that EmitDue advances to find which bursts and steady emission are due, and both
 * go through Emit. Update moves and expires the living particles before it emits. Draw and
 * Rehearse prepare their pictures with the same helper, so what is painted ahead is what gets
 * drawn.
 */
#include "engine/ui/ui_particles.h"

#include <array>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/ui/painter.h"

namespace nm {
namespace {

constexpr float GrowSeconds = 0.08f;

float Within(Vec2 range) {
    return Random::looks().Range(range.x, range.y);
}

// Every particle is a scaled copy of the largest, so that the atlas holds a sprite once.
Painter::Picture PictureOf(Painter& painter, const Sprite& sprite, const UiParticleSettings& settings) {
    // A size is a height: an aspect of 2 with a largest size of 48 gives a picture 96 by 48.
    const Vec2 half = Vec2{sprite.aspect(), 1} * settings.size.y * 0.5f;
    return painter.Prepare(sprite, {-half, half});
}

}  // namespace

void UiParticles::OnEnable() {
    if (settings.playsOnEnable) Play();
}

void UiParticles::OnDisable() {
    Stop();
    // Stop alone lets living particles finish; clearing them keeps old ones from showing when the
    // element is enabled again.
    particles.clear();
}

void UiParticles::Play() {
    emitting = true;
    clock = 0;
}

void UiParticles::Emit(int count) {
    if (count <= 0 || settings.sprites.empty()) return;
    const Vec2 area = rectTransform().size();
    for (int i = 0; i < count; ++i) {
        // Sine goes to x and cosine to y, so 0 points up and 90 to the right.
        const float heading = Within(settings.direction) * DegToRad;
        particles.push_back({
            .position = area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})},
            .velocity = Vec2{std::sin(heading), std::cos(heading)} * Within(settings.speed),
            .size = Within(settings.size),
            .rotation = settings.spin == Vec2{0} ? 0 : Within({0, 360}),
            .spin = Within(settings.spin),
            .life = settings.lifetime,
            .color = Random::looks().Pick(settings.colors),
            .sprite = static_cast<size_t>(Random::looks().Range(0, static_cast<int>(settings.sprites.size()))),
        });
    }
}

void UiParticles::EmitDue(float delta) {
    const float before = std::exchange(clock, clock + delta);
    // Without a rate, emission ends by itself once no burst lies ahead; with one, it lasts until
    // Stop.
    emitting = settings.rate > 0;
    for (const UiParticleSettings::Burst& burst : settings.bursts) {
        // The window is half open, so a burst at time 0 fires in the first step and one on a
        // boundary fires once.
        if (burst.time >= before && burst.time < clock) Emit(burst.count);
        emitting |= burst.time >= clock;
    }
    // Differences of floors carry fractions over: at 10 a second, going from 0.25 to 0.5 emits 5 -
    // 2 = 3.
    Emit(FloorToInt(clock * settings.rate) - FloorToInt(before * settings.rate));
}

void UiParticles::Update() {
    if (!playing()) return;
    const float delta = Time::unscaledDelta();
    // Exponential decay loses the same share of speed over a given time, however it is cut into
    // frames.
    const float kept = std::exp(-settings.drag * delta);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - Vec2{0, settings.gravity * delta};
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        particle.life -= delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.life <= 0; });
    if (emitting) EmitDue(delta);
}

void UiParticles::Rehearse(Painter& painter, const Rect&) const {
    for (const Sprite& sprite : settings.sprites) {
        if (sprite) PictureOf(painter, sprite, settings);
    }
}

void UiParticles::Draw(Painter& painter, const Rect&) const {
    for (const Particle& particle : particles) {
        // The settings are public and may have changed since this particle stored its index.
        if (particle.sprite >= settings.sprites.size() || !settings.sprites[particle.sprite]) continue;
        const Painter::Picture picture = PictureOf(painter, settings.sprites[particle.sprite], settings);

        const float age = settings.lifetime - particle.life;
        const float angle = particle.rotation * DegToRad;
        // The picture has the largest size, so this only shrinks it: size 32 of 48 at age 0.04
        // gives 2/3 * 0.5 = 1/3.
        const Vec2 right =
            Vec2{std::cos(angle), std::sin(angle)} * particle.size / settings.size.y * Clamp01(age / GrowSeconds);
        // Negative values mirror the sprite, as if its back showed. Without spin the angle stays 0
        // and the height stays at 0.6.
        const float flip = settings.tumbles ? 0.6f * std::cos(angle * 2.3f) : 1;
        const Affine place{right, Vec2{-right.y, right.x} * flip, particle.position};

        Color tint = particle.color * color();
        // With a lifetime of 1 and a fade of 0.3, alpha starts to drop at 0.3 left and is halved
        // at 0.15.
        if (settings.fadeOut > 0) tint.a *= Clamp01(particle.life / (settings.lifetime * settings.fadeOut));
        const Rect& rect = picture.rect;
        const std::array outline{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
        painter.DrawPicture(picture, outline, tint, place);
    }
}

}  // namespace nm
