/*
 * Reads and writes colours on graphics, materials and renderers through overloads that end in a
 * few basic setters; the renderer's go to its material. The tag functions turn a colour into
 * hexadecimal text.
 */
#include "core/ui/color_extend.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace nm::ColorExtend {

Color GetColor(const Graphic& graphic) {
    return graphic.color();
}

Color GetColor(const Material& material) {
    return material.color;
}

Color SetColor(Graphic& graphic, Color color) {
    graphic.SetColor(color);
    return color;
}

Color SetColor(Material& material, Color color) {
    return material.color = color;
}

Color SetColor(MeshRenderer& renderer, Color color) {
    return SetColor(renderer.material, color);
}

Color SetAlpha(Graphic& graphic, float alpha) {
    return SetColor(graphic, graphic.color().WithAlpha(alpha));
}

Color SetAlpha(Material& material, float alpha) {
    return SetColor(material, material.color.WithAlpha(alpha));
}

Color SetAlpha(MeshRenderer& renderer, float alpha) {
    return SetAlpha(renderer.material, alpha);
}

// 128 becomes about 0.5, and -1 stays negative, which the float overload takes as opaque. The cast
// matters: without it the division would be whole and the call would come back here.
Color SetAlpha(Color color, int alpha) {
    return SetAlpha(color, static_cast<float>(alpha) / 255);
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha < 0 ? 1 : alpha);
}

Color DOColor(MeshRenderer& renderer, const Gradient& gradient, float duration, float from, float to) {
    // The gradient is copied, as the tween outlives this call; the renderer is held by reference
    // and owns the tween.
    Tweens::Value(renderer, from, to, duration,
                  [&renderer, gradient](float at) { renderer.SetColor(gradient.Evaluate(at)); });
    return SetColor(renderer, gradient.Evaluate(from));
}

// The alpha argument replaces the colour's own, so a half-clear red still gives "FF0000FF" by
// default.
std::string ConverterColor(Color color, int alpha) {
    const Rgba8 bytes = SetAlpha(color, alpha);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string ConvertStringColor(const std::string& text, Color color) {
    return fmt::format("<color=#{}>{}</color>", ConverterColor(color), text);
}

}  // namespace nm::ColorExtend
