#pragma once

#include <string>

#include "engine/base/color.h"

namespace nm {

class Graphic;
class MeshRenderer;
struct Material;

// Colours of whatever is drawn, and colour tags. Each setter answers the colour that it set.
namespace ColorExtend {

Color GetColor(const Graphic& graphic);
Color GetColor(const Material& material);
Color SetColor(Graphic& graphic, Color color);
Color SetColor(Material& material, Color color);
Color SetColor(MeshRenderer& renderer, Color color);
Color SetAlpha(Graphic& graphic, float alpha);
Color SetAlpha(Material& material, float alpha);
Color SetAlpha(MeshRenderer& renderer, float alpha);

// With an alpha of 0..255, or of 0..1. A negative one means opaque.
Color SetAlpha(Color color, int alpha = -1);
Color SetAlpha(Color color, float alpha);

// Runs the renderer's colour along a gradient, and answers the first.
Color DOColor(MeshRenderer& renderer, const Gradient& gradient, float duration = 1, float from = 0, float to = 1);

// "RRGGBBAA".
std::string ConverterColor(Color color, int alpha = 255);
// The text between colour tags.
std::string ConvertStringColor(const std::string& text, Color color);

}  // namespace ColorExtend
}  // namespace nm
