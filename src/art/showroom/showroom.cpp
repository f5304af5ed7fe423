/*
 * Puts the hall together under one parent object and works out the lens that frames the car in it.
 * BuildShowroom creates the light, the scenery, a second copy of the scenery flipped below the
 * floor, the see-through floor between them and the particle effects. It returns pointers into
 * that object tree, which are good only as long as the tree lives. The caller fills the two stands
 * and starts the effects.
 */
#include "art/showroom/showroom.h"

#include "art/cars/studio.h"
#include "art/showroom/hall_meshes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace nm {
namespace {

constexpr float DesignAspect = 16.f / 9;
constexpr Color Cyan = Color::Hex(0x22D3FF);
constexpr Color Gold = Color::Hex(0xFFD23A);

void AddScenery(GameObject& parent, const HallMeshes& meshes) {
    const auto add = [&](const char* name, MeshPtr mesh, Material material) {
        material.fog = false;
        parent.CreateChild(name).AddComponent<MeshRenderer>(std::move(mesh), std::move(material)).receivesShadows =
            false;
    };
    add("Walls", meshes.walls, {.shading = Shading::Unlit, .order = 1});
    add("Furniture", meshes.furniture, {});
}

// An effect that rises from the stand.
ParticleSystem* AddEffect(GameObject& parent, std::string name, ParticleSettings settings) {
    // These three settings replace whatever the caller passed. An effect waits to be played, keeps
    // running while game time is slowed or stopped, and fades over the last 30% of each particle's
    // life.
    settings.playOnEnable = false;
    settings.useUnscaledTime = true;
    settings.color = {{{0, Colors::White}, {0.7f, Colors::White}, {1, Colors::White.WithAlpha(0)}}};
    GameObject& effect = parent.CreateChild(std::move(name));
    // Tips the emitter so that its forward axis points up.
    effect.transform().SetLocalEulerAngles({-90, 0, 0});
    return &effect.AddComponent<ParticleSystem>(std::move(settings));
}

void AddEffects(GameObject& parent, Showroom& showroom) {
    // In the tipped axes of an effect, Y lies along the hall's Z: the particles start from a flat
    // area 3.2 m across the car and 5.4 m along it, at floor height.
    const Vec3 aroundCar{3.2f, 5.4f, 0};
    showroom.selectCar = AddEffect(parent, "SelectCar",
                                   {.burst = 50,
                                    .box = aroundCar,
                                    .cone = 0,
                                    .lifetime = {0.3f, 0.6f},
                                    .speed = {2, 5},
                                    .size = {0.03f, 0.06f},
                                    .tints = {Cyan, Colors::White},
                                    .stretch = 0.1f});
    showroom.upgradeParticle = AddEffect(parent, "Upgrade",
                                         {.rate = 260,
                                          .duration = 0.4f,
                                          .box = aroundCar,
                                          .cone = 0,
                                          .lifetime = {0.4f, 0.7f},
                                          .speed = {3, 6},
                                          .size = {0.05f, 0.1f},
                                          .tints = {Color::Hex(0xB4FA45), Cyan},
                                          .stretch = 0.12f});
    showroom.buyItem = AddEffect(parent, "BuyItem",
                                 {.burst = 110,
                                  .box = aroundCar,
                                  .cone = 35,
                                  .lifetime = {0.7f, 1.3f},
                                  .speed = {2, 6},
                                  .size = {0.08f, 0.2f},
                                  .drag = 2.5f,
                                  .tints = {Gold, Colors::White}});
    // The burst of 140 and 300 a second for 0.6 s make 320 particles. Even the shortest life, 1.8
    // s, outlasts the emission, so all of them are alive at once and the limit has to stay above
    // that.
    showroom.unlockCarParticle =
        AddEffect(parent, "UnlockCar",
                  {.rate = 300,
                   .burst = 140,
                   .duration = 0.6f,
                   .maxParticles = 400,
                   .box = aroundCar,
                   .cone = 28,
                   .lifetime = {1.8f, 2.8f},
                   .speed = {5, 10},
                   .size = {0.05f, 0.1f},
                   .spin = {-500, 500},
                   .acceleration = {0, -4, 0},
                   .drag = 2.4f,
                   .tints = {Gold, Cyan, Color::Hex(0xFF3DB4), Color::Hex(0xB4FA45), Colors::White}});
    // Confetti: plain squares.
    showroom.unlockCarParticle->material.texture = nullptr;
    showroom.unlockCarParticle->material.blend = Blend::Transparent;
}

}  // namespace

Lens Framing::LensFor(float aspect) const {
    // The interface keeps its width on a narrower screen, and its height on a wider one.
    const float taller = std::max(DesignAspect / aspect, 1.f), wider = std::max(aspect / DesignAspect, 1.f);
    // The height of the picture grows with the tangent of half the angle, so the tangent is
    // scaled, not the angle. At 4:3, taller is 1.33 and 30 degrees become about 39.3. On a wider
    // screen the angle stays and only the sideways shift shrinks, since half a screen now covers
    // more. The aspect must be above zero.
    return {.fieldOfView = 2 * std::atan(std::tan(fieldOfView / 2 * DegToRad) * taller) * RadToDeg,
            .farPlane = 300,
            .shift = shift / Vec2{wider, taller}};
}

Showroom BuildShowroom(GameObject& parent) {
    // Built on the first call and then shared by every hall until the program ends.
    static const HallMeshes meshes = HallMeshes::Make();
    GameObject& hall = parent.CreateChild("Hall");
    hall.AddComponent<Environment>(StudioAtmosphere());
    AddScenery(hall, meshes);
    // Has no copy under the mirror, because the towers themselves reach far below the floor. Order
    // 2 draws them after the walls, which hide most of them.
    hall.CreateChild("City").AddComponent<MeshRenderer>(
        meshes.city, Material{.shading = Shading::Unlit, .texture = meshes.cityWindows, .fog = false, .order = 2});
    GameObject& mirror = hall.CreateChild("Reflection");
    // Flips about Y = 0, the plane of the floor, so the mirror must stay at the hall's origin for
    // the reflection to meet the real thing.
    mirror.transform().SetLocalScale({1, -1, 1});
    AddScenery(mirror, meshes);

    // The floor is drawn before all else that is blended, shadows included.
    const Material glassy{.shading = Shading::Unlit, .blend = Blend::Transparent, .fog = false, .order = -2};
    hall.CreateChild("Floor").AddComponent<MeshRenderer>(meshes.floor, glassy);
    hall.CreateChild("Sign").AddComponent<MeshRenderer>(
        meshes.signs,
        Material{.shading = Shading::Unlit, .blend = Blend::Transparent, .texture = meshes.lettering, .fog = false});

    Showroom showroom{.stand = &hall.CreateChild("CarPos"), .mirroredStand = &mirror.CreateChild("CarPos")};
    AddEffects(hall, showroom);
    return showroom;
}

}  // namespace nm
