/*
 * Paints the particle pictures from formulas instead of loading them. Each function paints its
 * picture on the first call and returns that same texture from then on. The shape is only in the
 * alpha, through Mask.
 */
#include "art/effects/effect_textures.h"

namespace nm::EffectTextures {
namespace {

// `cover` is given places from -1 to 1 both ways.
TexturePtr Mask(int side, float (*cover)(Vec2)) {
    return Texture::Painted(Size{side}, [cover](Vec2 uv) { return Colors::White.WithAlpha(cover(uv * 2.f - 1.f)); });
}

}  // namespace

TexturePtr star() {
    static const TexturePtr texture = Mask(64, [](Vec2 p) {
        // The sum of square roots bends the outline inwards, which makes four points: (0.6, 0) is
        // still covered, while (0.3, 0.3) gives 1.1 and is clear.
        const float points = SmoothStep(1, 0.75f, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)));
        return points + 0.5f * SmoothStep(0.6f, 0, glm::length(p));
    });
    return texture;
}

TexturePtr ring() {
    static const TexturePtr texture = Mask(128, [](Vec2 p) {
        const float radius = glm::length(p);
        // The cube makes the inside rise slowly, while the outside ends sharply between 0.92 and
        // 0.99.
        return std::pow(SmoothStep(0.5f, 0.92f, radius), 3.f) * SmoothStep(0.99f, 0.92f, radius);
    });
    return texture;
}

TexturePtr puff() {
    static const TexturePtr texture = Mask(64, [](Vec2 p) {
        const float lumps = 0.2f * Noise(p.x * 2.5f, p.y * 2.5f) + 0.1f * Noise(p.x * 6, p.y * 6);
        // The second factor reaches 0 at radius 1, so no lump is cut off by the picture's border.
        return SmoothStep(0.85f, 0.25f, glm::length(p) + lumps) * SmoothStep(1, 0.8f, glm::length(p)) * (0.85f + lumps);
    });
    return texture;
}

TexturePtr paper() {
    static const TexturePtr texture =
        Mask(16, [](Vec2 p) { return std::abs(p.x) < 0.9f && std::abs(p.y) < 0.5f ? 1.f : 0.f; });
    return texture;
}

TexturePtr halo() {
    static const TexturePtr texture = Mask(128, [](Vec2 p) {
        const float rays = SmoothStep(-0.4f, 0.8f, std::cos(std::atan2(p.y, p.x) * 10));
        return SmoothStep(1, 0.15f, glm::length(p)) * (0.6f + 0.4f * rays);
    });
    return texture;
}

}  // namespace nm::EffectTextures
