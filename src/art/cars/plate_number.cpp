/*
 * Draws a plate's text into a transparent white texture on a small quad. The quad is shared by all
 * plates, while each SetText gives its plate a new texture; the colour is set separately, so text
 * and colour can come in either order.
 */
#include "art/cars/plate_number.h"

#include "art/geometry/mesh_builder.h"
#include "engine/ui/text_bitmap.h"

namespace nm {
namespace {

constexpr Size LetteringSize{256, 72};

MeshPtr LetteringQuad() {
    static const MeshPtr quad = [] {
        // The quad keeps the texture's proportions: 0.414 wide gives about 0.116 high.
        const float x = PlateNumber::PlateSize.x * 0.45f, height = 2 * x * LetteringSize.y / LetteringSize.x;
        const float top = height / 2 - 0.014f, bottom = top - height, z = -0.003f;
        MeshBuilder mesh;
        mesh.With({.finish = {.glow = 0.6f}}).Quad({-x, top, z}, {x, top, z}, {x, bottom, z}, {-x, bottom, z});
        return mesh.TakeMesh();
    }();
    return quad;
}

}  // namespace

// The mesh stays null until the first SetText.
PlateNumber::PlateNumber()
    : lettering(
          gameObject().AddComponent<MeshRenderer>(nullptr, Material{.blend = Blend::Transparent, .decal = true})) {}

void PlateNumber::SetText(std::string text) {
    text_ = std::move(text);
    lettering.mesh = LetteringQuad();
    // The painter captures its own copy of the text, so it does not depend on this component when
    // it runs.
    lettering.material.texture = std::make_shared<Texture>(LetteringSize, [text = text_] {
        Bitmap bitmap(LetteringSize, Colors::White.WithAlpha(0));
        PaintText(bitmap, text, {0, 0}, LetteringSize, {.size = 72});
        return bitmap;
    });
}

}  // namespace nm
