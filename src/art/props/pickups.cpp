/*
 * Assembles pickups and word hunt letters as small object trees: a root on the road, a moving
 * model above it and a glow that stays still. Assemble does this for both, while BuildPickup and
 * BuildLetter choose the meshes, the glow texture and the motion. Meshes and letter textures are
 * kept in statics and shared, so what differs between two letters is the texture in the material
 * of each renderer.
 */
#include "art/props/pickups.h"

#include "art/cars/cache.h"
#include "art/effects/effect_textures.h"
#include "art/effects/particles.h"
#include "art/effects/spinner.h"
#include "art/props/pickup_meshes.h"
#include "engine/render/builtin_textures.h"
#include "engine/ui/text_bitmap.h"

namespace nm {
namespace {

// Beyond this a pickup is a pixel or two.
constexpr float SeenFrom = 380;  // metres

// A halo behind the pickup and a pool of light under it. Anything rarer than a coin also sends up a beam.
MeshPtr GlowMesh(Color color, bool rare) {
    constexpr float Behind = 0.9f, Road = 0.05f;  // metres
    const float middle = PickupVisual::HoverHeight, radius = rare ? 1.9f : 1.05f;
    MeshBuilder mesh;
    const auto upright = [&](float halfWidth, float bottom, float top) {
        mesh.Quad({-halfWidth, top, Behind}, {halfWidth, top, Behind}, {halfWidth, bottom, Behind},
                  {-halfWidth, bottom, Behind});
    };
    mesh.With({color.WithAlpha(rare ? 0.85f : 0.45f)});
    upright(radius, middle - radius, middle + radius);
    // Dimmed after the halo has been added, so this affects just the pool and the beam: a rare
    // pickup's alpha falls from 0.85 to 0.51 for them, a coin's from 0.45 to 0.27.
    mesh.brush.color.a *= 0.6f;
    mesh.Quad({-radius, Road, radius}, {radius, Road, radius}, {radius, Road, -radius}, {-radius, Road, -radius});
    // Reaching far below the road puts the middle of the beam at y = 1, close to the hover height
    // of 1.15.
    if (rare) upright(0.6f, -8, 10);
    return mesh.TakeMesh();
}

PickupVisual Assemble(GameObject& parent, MeshPtr mesh, MeshPtr glowMesh, TexturePtr glowTexture,
                      const Spinner::Motion& motion) {
    GameObject& root = parent.CreateChild("Pickup");
    GameObject& model = root.CreateChild("Model");
    model.transform().SetLocalPosition({0, PickupVisual::HoverHeight, 0});
    model.AddComponent<Spinner>(motion);
    auto& renderer = model.AddComponent<MeshRenderer>(std::move(mesh), Material{.shading = Shading::Glossy});
    renderer.receivesShadows = false;
    renderer.farMeshes = {{SeenFrom, nullptr}};

    // A sibling of the model, so that it neither spins nor bobs. Its mesh already has the hover
    // height built in, so it needs no offset.
    GameObject& glow = root.CreateChild("Glow");
    glow.AddComponent<MeshRenderer>(std::move(glowMesh), GlowMaterial(std::move(glowTexture)));
    return {&root, &renderer, &glow};
}

Bitmap PaintLetter(char letter) {
    constexpr Size Side{192};
    Bitmap face{Side};
    for (int y = 0; y < Side.y; ++y) {
        const Color color = Lerp(Color::Hex(0xFFB52E), Color::Hex(0xFF5A14), static_cast<float>(y) / Side.y);
        for (int x = 0; x < Side.x; ++x) face.at(x, y) = color;
    }
    // The text box runs from y = -20 to 212, overshooting the tile equally at top and bottom, so
    // the large letter gets more room and stays centred.
    PaintText(face, std::string(1, letter), Size{0, -20}, Side + Size{0, 40},
              {.size = 180, .outline = 7, .outlineColor = Color::Hex(0x7A1E00)});
    return face;
}

}  // namespace

Color ColorOf(PickupKind kind) {
    constexpr uint32_t Colors[PickupKindCount] = {0xFFC41E, 0x45D6FF, 0x2A8CFF, 0x6CFF5A, 0xFF4757, 0xB66BFF, 0xFF5AC8};
    return Color::Hex(Colors[static_cast<int>(kind)]);
}

PickupVisual BuildPickup(GameObject& parent, PickupKind kind) {
    static Cache<PickupKind, std::pair<MeshPtr, MeshPtr>> made;
    const bool rare = kind != PickupKind::Gold;
    const auto& [mesh, glow] = made.Get(kind, [&] {
        return std::pair{PickupMesh(kind), GlowMesh(ColorOf(kind), rare)};
    });

    // Flat emblems only sway, so that they never turn edge on.
    const bool flat = kind == PickupKind::Shield || kind == PickupKind::Magnet || kind == PickupKind::DoubleReward;
    const Spinner::Motion motion{.speed = flat ? 0.f : 200.f, .sway = flat ? 32.f : 0.f, .bob = 0.08f};
    const PickupVisual pickup =
        Assemble(parent, mesh, glow, rare ? EffectTextures::halo() : BuiltinTextures::softDot(), motion);
    // A coin loses its glow at about 127 metres but keeps its model up to 380. The glow of rarer
    // kinds gets no such limit.
    if (!rare) pickup.glow->GetComponent<MeshRenderer>()->farMeshes = {{SeenFrom / 3, nullptr}};
    return pickup;
}

PickupVisual BuildLetter(GameObject& parent) {
    static const MeshPtr tile = LetterTileMesh();
    static const MeshPtr glow = GlowMesh(LetterColor, true);
    const PickupVisual letter = Assemble(parent, tile, glow, EffectTextures::halo(), {.sway = 24, .bob = 0.1f});
    letter.mesh->material.texture = LetterTexture('A');
    return letter;
}

TexturePtr LetterTexture(char letter) {
    static Cache<char, TexturePtr> made;
    // The size must match the bitmap that PaintLetter returns. The painter holds its own copy of
    // the letter, so it stays valid after this call has returned.
    return made.Get(
        letter, [letter] { return std::make_shared<Texture>(Size{192}, [letter] { return PaintLetter(letter); }); });
}

}  // namespace nm
