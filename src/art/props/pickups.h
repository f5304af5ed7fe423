#pragma once

#include "engine/render/mesh_renderer.h"

namespace nm {

// In the order of the race's ItemType.
enum class PickupKind { Gold, Diamond, Nitro, Shield, Magnet, DoubleReward, GiftBox };
constexpr int PickupKindCount = 7;

// The colour of a pickup's glow, and of whatever it sets off.
Color ColorOf(PickupKind kind);
constexpr Color LetterColor = Color::Hex(0xFF8A1E);

// Something to collect. It hovers over the root's origin, which belongs on the road, and turns by itself. Its glow
// is seen best from -Z.
struct PickupVisual {
    static constexpr float HoverHeight = 1.15f;  // metres

    GameObject* root = nullptr;  // holds the other two
    MeshRenderer* mesh = nullptr;
    GameObject* glow = nullptr;
};

PickupVisual BuildPickup(GameObject& parent, PickupKind kind);

// A letter of the word hunt. Give its mesh's material a LetterTexture.
PickupVisual BuildLetter(GameObject& parent);
TexturePtr LetterTexture(char letter);

}  // namespace nm
