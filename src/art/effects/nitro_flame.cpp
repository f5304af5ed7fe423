/*
 * Builds the flame and its glare up front, then only switches and scales them: Update eases one
 * strength value towards the state of the watched particle system and applies it to the child
 * objects. Three nested tongues form the jet, and two soft quads form the glare. The particle
 * system is held by reference, so it must outlive the component.
 */
#include "art/effects/nitro_flame.h"

#include "art/effects/particles.h"
#include "art/geometry/mesh_builder.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/builtin_textures.h"
#include "engine/render/mesh_renderer.h"

namespace nm {
namespace {

constexpr float SecondsToLight = 0.1f;
constexpr Color Blue = Color::Hex(0x2A8CFF);

void AddTongue(MeshData& mesh, float length, float radius, const Gradient& color) {
    MeshBuilder tongue;
    tongue.At(Compose(Vec3{0}, Euler(90, 0, 0), {radius, length, radius}), [&] {
        tongue.Lathe({{0.4f, 0}, {0.85f, 0.12f}, {1, 0.3f}, {0.7f, 0.6f}, {0, 1}}, 8, MeshBuilder::Smooth);
    });
    // At has already baked the placement into the vertices, so z / length runs from 0 at the mouth
    // to 1 at the tip.
    for (Vertex& vertex : tongue.data().vertices) vertex.color = color.Evaluate(vertex.position.z / length);
    mesh.Append(tongue.TakeData());
}

MeshPtr JetMesh() {
    MeshData mesh;
    AddTongue(mesh, 1.45f, 0.17f, {{{0, Blue}, {0.35f, Blue.WithAlpha(0.7f)}, {1, Color::Hex(0xB040FF, 0.1f)}}});
    AddTongue(mesh, 1, 0.1f, {{{0, Color::Hex(0x7DEBFF)}, {1, Color::Hex(0x22D3FF, 0.3f)}}});
    AddTongue(mesh, 0.55f, 0.06f, {{{0, Colors::White}, {1, Colors::White.WithAlpha(0.6f)}}});
    return std::make_shared<Mesh>(std::move(mesh));
}

// The glare around the mouth of the pipe, and the pool on the road.
MeshPtr GlareMesh(float height) {
    MeshBuilder mesh;
    // Keeps the pool 0.06 above the road: with a height of 0.4 it lies at y = -0.34.
    const float road = 0.06f - height;
    mesh.With({Blue.WithAlpha(0.85f)});
    mesh.Quad({-0.55f, 0.5f, 0.3f}, {0.55f, 0.5f, 0.3f}, {0.55f, -0.5f, 0.3f}, {-0.55f, -0.5f, 0.3f});
    mesh.With({Blue.WithAlpha(0.45f)}).Quad({-1, road, 2.4f}, {1, road, 2.4f}, {1, road, -0.6f}, {-1, road, -0.6f});
    return mesh.TakeMesh();
}

}  // namespace

NitroFlame::NitroFlame(const ParticleSystem& embers, float height)
    : embers(embers), flame(gameObject().CreateChild("Flame")), jet(flame.CreateChild("Jet")) {
    // Shared by all flames, whereas the glare depends on `height` and is built for each.
    static const MeshPtr jetMesh = JetMesh();
    Material material = GlowMaterial();
    material.doubleSided = false;
    jet.AddComponent<MeshRenderer>(jetMesh, material);
    // Tipped up, or the chase camera would see it run off the bottom of the screen.
    jet.transform().SetLocalEulerAngles({-9, 0, 0});
    flame.AddComponent<MeshRenderer>(GlareMesh(height), GlowMaterial(BuiltinTextures::softDot()));
    flame.SetActive(false);
}

void NitroFlame::Update() {
    // Without this, the jet would go on flickering while time stands still.
    if (Time::delta() <= 0) return;
    strength = MoveTowards(strength, embers.isEmitting() ? 1 : 0, Time::delta() / SecondsToLight);
    flame.SetActive(strength > 0);
    if (strength <= 0) return;
    // One width serves both X and Y, so the jet stays round while its length flickers separately.
    const float width = Random::looks().Range(0.9f, 1.1f);
    jet.transform().SetLocalScale(Vec3{width, width, Random::looks().Range(0.75f, 1.15f)} * strength);
}

}  // namespace nm
