/*
 * Creates the particle systems and bubbles of one race car and hands back pointers for starting
 * them. Pipe effects hang on the car's body, so they move with it; the others share a holder under
 * the parent. Composite effects nest their smaller systems under the one that is returned, so a
 * caller places and plays just that one. The scene's objects hold the systems, so the pointers are
 * good only while those objects live.
 */
#include "art/effects/car_effects.h"

#include "art/cars/car_visual.h"
#include "art/effects/bubbles.h"
#include "art/effects/effect_textures.h"
#include "art/effects/nitro_flame.h"
#include "art/effects/particles.h"
#include "art/effects/wake.h"

namespace nm {
namespace {

// Puts a system at the mouth of a pipe, blowing backwards.
ParticleSystem& AtPipe(ParticleSystem& system, const Vec3& pipe) {
    // Systems blow along their own +Z, and half a turn about Y points that at the car's rear while
    // leaving up as up.
    system.transform().SetLocalPosition(pipe);
    system.transform().SetLocalEulerAngles({0, 180, 0});
    return system;
}

ParticleSystem& AddBoost(GameObject& body, const Vec3& pipe) {
    ParticleSystem& embers = AddParticles(body, "Boost",
                                          {.rate = 45,
                                           .worldSpace = false,
                                           .cone = 11,
                                           .lifetime = {0.12f, 0.26f},
                                           .speed = {9, 15},
                                           .size = {0.03f, 0.07f},
                                           .color = FadingOut(),
                                           .tints = {Color::Hex(0x7DEBFF), Color::Hex(0x3D9BFF), Color::Hex(0xFFD9A0)},
                                           .stretch = 0.035f});
    // The flame is a component on the embers' own object and is given their system, which ties its
    // burning to their emission. It therefore needs no pointer of its own in CarEffects.
    embers.gameObject().AddComponent<NitroFlame>(embers, pipe.y);
    return AtPipe(embers, pipe);
}

ParticleSystem& AddExhaust(GameObject& body, const Vec3& pipe) {
    return AtPipe(AddParticles(body, "Exhaust",
                               {.rate = 16,
                                .worldSpace = false,
                                .cone = 10,
                                .lifetime = {0.2f, 0.34f},
                                .speed = {2, 3.2f},
                                .size = {0.12f, 0.18f},
                                .spin = {-160, 160},
                                .acceleration = {0, 1.5f, 0},
                                .growth = {{0, 0.7f}, {1, 2.6f}},
                                .color = FadingOut(Color::Hex(0xB8BECC, 0.17f), 0.1f)},
                               EffectTextures::puff(), Blend::Transparent),
                  pipe);
}

// A picture that swells and fades once.
void AddFlash(GameObject& parent, TexturePtr texture, float size, float seconds, Color color) {
    // A single particle with no speed, so it stays where its parent was placed. No pointer to it
    // is kept: it depends on the parent system's Play. Growth ends at 1, so `size` is the size it
    // reaches as it vanishes.
    AddParticles(parent, "Flash",
                 {.burst = 1,
                  .worldSpace = false,
                  .lifetime = {seconds},
                  .speed = {0},
                  .size = {size},
                  .growth = {{0, 0.25f}, {0.35f, 0.8f}, {1, 1}},
                  .color = FadingOut(color, 0.2f)},
                 std::move(texture));
}

ParticleSystem& AddSparks(GameObject& parent) {
    const Gradient cooling{{{0, Color::Hex(0xFFF6D0)}, {0.15f, Color::Hex(0xFFB030)}, {1, Color::Hex(0xFF5010, 0)}}};
    // These fly in the world rather than with the car, so they take over 0.9 of its velocity;
    // without that they would drop behind at once at racing speed.
    ParticleSystem& sparks = AddParticles(parent, "Sparks",
                                          {.burst = 36,
                                           .cone = 80,
                                           .lifetime = {0.25f, 0.6f},
                                           .speed = {4, 15},
                                           .size = {0.05f, 0.1f},
                                           .inheritVelocity = 0.9f,
                                           .acceleration = {0, -8, 0},
                                           .color = cooling,
                                           .stretch = 0.04f});
    AddFlash(sparks.gameObject(), EffectTextures::star(), 1.8f, 0.14f, Color::Hex(0xFFE2A0));
    return sparks;
}

ParticleSystem& AddFire(GameObject& parent) {
    const Gradient burning{{{0, Color::Hex(0xFFF4B0)},
                            {0.4f, Color::Hex(0xFFC428)},
                            {0.72f, Color::Hex(0xFF5A10, 0.85f)},
                            {1, Color::Hex(0x501810, 0)}}};
    // About 45 flames in all: 12 at once and 30 a second for 1.1 seconds. The last are gone after
    // 1.75 seconds at most.
    ParticleSettings settings{.rate = 30,
                              .burst = 12,
                              .duration = 1.1f,
                              .box = {0.9f, 0.4f, 0.9f},
                              .cone = 180,
                              .lifetime = {0.35f, 0.65f},
                              .speed = {0.6f, 3},
                              .size = {0.8f, 1.4f},
                              .spin = {-120, 120},
                              .inheritVelocity = 0.8f,
                              .acceleration = {0, 8, 0},
                              .growth = {{0, 0.5f}, {0.3f, 1.2f}, {1, 0.8f}},
                              .color = burning};
    ParticleSystem& fire = AddParticles(parent, "Fire", settings, EffectTextures::puff(), Blend::Transparent);
    // Flames and smoke overlap and both blend, so the order of drawing shows. The smoke keeps the
    // default order.
    fire.material.order = 1;

    // The flames' settings are reused for the smoke, so this must come after the fire has been
    // added. What is not set again, namely box, cone, size, spin and inherited velocity, stays
    // common to both; a change to those above alters the smoke as well.
    settings.rate = 9;
    settings.burst = 3;
    // Smoke is emitted for longer and lives longer than the flames, up to 3.4 seconds in all, so
    // it remains when the fire is out.
    settings.duration = 1.8f;
    settings.lifetime = {1, 1.6f};
    settings.speed = {0.3f, 1.2f};
    settings.acceleration = {0, 3.5f, 0};
    settings.growth = {{0, 0.8f}, {1, 2.6f}};
    // Starts fully clear and is thickest a quarter into its life, so the smoke appears out of the
    // flames rather than covering them from the start.
    settings.color = {
        {{0, Color::Hex(0x302828, 0)}, {0.25f, Color::Hex(0x2C2A2E, 0.7f)}, {1, Color::Hex(0x606068, 0)}}};
    AddParticles(fire.gameObject(), "Smoke", settings, EffectTextures::puff(), Blend::Transparent);
    AddSparks(fire.gameObject());
    AddFlash(fire.gameObject(), EffectTextures::halo(), 5, 0.25f, Color::Hex(0xFFB050));
    return fire;
}

ParticleSystem& AddBurst(GameObject& parent, Color color, float size) {
    // `size` scales how fast the stars fly and how wide the ring grows, not the stars themselves.
    // At 1.1 they start at 5.5 to 8.8 and the ring reaches 2.86; the drag then stops them early.
    // Naming the colour twice among the tints weights the mix against white.
    ParticleSystem& stars = AddParticles(parent, "Burst",
                                         {.burst = 14,
                                          .worldSpace = false,
                                          .cone = 180,
                                          .lifetime = {0.3f, 0.5f},
                                          .speed = {5 * size, 8 * size},
                                          .size = {0.35f, 0.7f},
                                          .spin = {-200, 200},
                                          .drag = 5,
                                          .growth = {{0.4f, 1}, {1, 0.1f}},
                                          .tints = {color, color, Colors::White}},
                                         EffectTextures::star(), Blend::Transparent);
    AddFlash(stars.gameObject(), EffectTextures::ring(), 2.6f * size, 0.3f, color);
    return stars;
}

}  // namespace

CarEffects BuildCarEffects(GameObject& parent, const CarVisual& car) {
    CarEffects effects;
    for (const Vec3& pipe : car.exhausts) {
        effects.boost.push_back(&AddBoost(*car.body, pipe));
        // A hovering car gets no exhaust smoke, so `throttle` is then empty while `boost` still
        // has one system for each pipe. Code that uses both must not assume equal lengths.
        if (!car.hovers) effects.throttle.push_back(&AddExhaust(*car.body, pipe));
    }
    GameObject& holder = parent.CreateChild("Effects");
    // The wake is a component of the holder and is not returned, so it runs without calls through
    // CarEffects.
    holder.AddComponent<Wake>(car.bounds);
    effects.sparks = &AddSparks(holder);
    effects.fire = &AddFire(holder);
    effects.letterBurst = &AddBurst(holder, LetterColor, 1.2f);
    for (int i = 0; i < PickupKindCount; ++i) {
        // Coins come in rows, and must not hide the road.
        const auto kind = static_cast<PickupKind>(i);
        // The array is indexed by the kind's number, so the kinds have to count up from 0 without
        // gaps. For gold the ring reaches 1.56 instead of 2.86.
        effects.pickupBursts[i] = &AddBurst(holder, ColorOf(kind), kind == PickupKind::Gold ? 0.6f : 1.1f);
    }
    // These two come back as objects, not systems, because they are switched by activating them
    // and contain more than particles.
    effects.shield = &BuildShieldBubble(holder, car.bounds);
    effects.magnet = &BuildMagnetField(holder, car.bounds);
    return effects;
}

}  // namespace nm
