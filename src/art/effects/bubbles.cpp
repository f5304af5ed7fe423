/*
 * Builds the shield and magnet effects around a car, sized from its bounds. Each is a tree of
 * objects under a root that starts inactive, so activating the root is what shows it. The meshes
 * are made once at unit size and shared by all cars; only the transforms differ.
 */
#include "art/effects/bubbles.h"

#include "art/effects/effect_textures.h"
#include "art/effects/particles.h"
#include "art/effects/spinner.h"
#include "art/geometry/mesh_builder.h"
#include "art/props/pickups.h"
#include "engine/render/mesh_renderer.h"

namespace nm {
namespace {

MeshPtr Ball() {
    MeshBuilder mesh;
    mesh.Ellipsoid(Vec3{0}, Vec3{1}, 28);
    return mesh.TakeMesh();
}

// Comets that chase each other around the unit circle in the XZ plane, tail first.
MeshPtr Comets(std::initializer_list<Color> colors, float thickness) {
    constexpr int Steps = 14;
    // Two colours get 180 degrees each. A comet fills 0.8 of its share, 144 degrees, and the other
    // 36 are the gap before the next.
    const float share = 360.f / colors.size();
    MeshData mesh;
    float start = 0;
    for (const Color& color : colors) {
        std::vector<Vec3> path;
        for (int i = 0; i <= Steps; ++i) path.push_back(Euler(0, start + share * 0.8f * i / Steps, 0) * Axis::Forward);
        MeshBuilder comet;
        comet.Tube(path, thickness, 4);
        for (Vertex& vertex : comet.data().vertices) {
            // Opacity grows with the angle from the tail, from 0 there to 1 at the head. It has to
            // be written before `TakeData` gives the vertices away.
            vertex.color = color.WithAlpha(Angle(path.front(), vertex.position) / (share * 0.8f));
        }
        mesh.Append(comet.TakeData());
        start += share;
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

void AddOrbit(GameObject& parent, MeshPtr comets, const Vec3& tilt, float radius, float speed) {
    GameObject& plane = parent.CreateChild("Orbit");
    // The tilt and the scale sit on the outer object and the spin on its child, so the comets
    // circle within the tilted plane instead of disturbing the tilt. The circle has radius 1, so
    // the scale is the radius, and it thickens the tubes too.
    plane.transform().SetLocalEulerAngles(tilt);
    plane.transform().SetLocalScale(radius);
    GameObject& ring = plane.CreateChild("Comets");
    ring.AddComponent<MeshRenderer>(std::move(comets),
                                    Material{.shading = Shading::Unlit, .blend = Blend::Transparent});
    ring.AddComponent<Spinner>(Spinner::Motion{.speed = speed});
}

GameObject& AddHidden(GameObject& parent, std::string name, const Vec3& position) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.SetActive(false);
    object.transform().SetLocalPosition(position);
    return object;
}

}  // namespace

GameObject& BuildShieldBubble(GameObject& parent, const Bounds& car) {
    static const MeshPtr ball = Ball();
    const Color color = ColorOf(PickupKind::Shield);
    // Shares of the full size used as radii: a car 2 wide gets 1.6 to each side of its middle,
    // where its own flank is at 1.
    const Vec3 radii = car.size() * Vec3{0.8f, 1.05f, 0.7f};
    GameObject& bubble = AddHidden(parent, "Shield", {0, car.max.y * 0.36f, car.center().z});

    GameObject& skin = bubble.CreateChild("Skin");
    skin.transform().SetLocalScale(radii);
    skin.AddComponent<MeshRenderer>(
        ball,
        Material{.shading = Shading::Unlit, .blend = Blend::Additive, .color = color.Shaded(1.7f), .edgeFade = 0.96f});

    ParticleSystem& glints = AddParticles(bubble, "Glints",
                                          {.rate = 22,
                                           .worldSpace = false,
                                           .box = radii * 1.6f,
                                           .lifetime = {0.3f, 0.5f},
                                           .speed = {-3, -1},
                                           .size = {0.2f, 0.4f},
                                           .growth = {{0, 0}, {0.4f, 1}, {1, 0}},
                                           .tints = {color, Colors::White}},
                                          EffectTextures::star());
    // The root is still inactive here, so this is set before the first activation that it must
    // answer to.
    glints.settings.playOnEnable = true;
    return bubble;
}

GameObject& BuildMagnetField(GameObject& parent, const Bounds& car) {
    static const MeshPtr poles = Comets({ColorOf(PickupKind::Magnet), Color::Hex(0x4DB4FF)}, 0.018f);
    // Slightly more than half the length: a car of 4.5 gets 2.52, which passes its ends at 2.25.
    const float radius = car.size().z * 0.56f;
    GameObject& field = AddHidden(parent, "Magnet", {0, car.max.y * 0.5f, car.center().z});
    AddOrbit(field, poles, {0, 0, 13}, radius, 420);
    // A turn about Y leaves this ring flat between the two tilted ones. At 0.9 its radius is still
    // 0.504 of the length, just beyond the bumpers.
    AddOrbit(field, poles, {0, 90, 0}, radius * 0.9f, 330);
    AddOrbit(field, poles, {0, 0, -13}, radius, 510);
    return field;
}

}  // namespace nm
