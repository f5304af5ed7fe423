/*
 * Paints two textures from formulas, each on its first request, and hands out the same one from
 * then on.
 */
#include "engine/render/builtin_textures.h"

namespace nm::BuiltinTextures {
namespace {

constexpr int CloudSide = 256;

float CloudDensity(Vec2 place) {
    float density = 0.5f;
    float weight = 0.33f;
    // Five layers of noise, from 5 to 80 swings, each twice as fine and half as strong as the
    // last.
    for (int swings = 5; swings <= 80; swings *= 2, weight *= 0.5f) density += weight * TilingNoise(place, swings);
    return density;
}

Color CloudAt(Vec2 place) {
    // Thinner towards the viewer is a cloud's lit top, as seen from below and afar.
    const float density = CloudDensity(place);
    const float slope = CloudDensity(place + Vec2{0, 0.018f}) - density;
    return {density, 0.62f + slope * 4 - (density - 0.6f), 0, 1};
}

Color DotAt(Vec2 place) {
    const float fade = SmoothStep(1, 0, glm::length(place * 2.f - 1.f));
    // The power of 1.5 thins the rim: halfway out, 0.5 becomes about 0.35.
    return Colors::White.WithAlpha(fade * std::sqrt(fade));
}

}  // namespace

TexturePtr softDot() {
    static const TexturePtr texture = Texture::Painted(Size{64}, DotAt);
    return texture;
}

TexturePtr clouds() {
    static const TexturePtr texture = Texture::Painted(Size{CloudSide}, CloudAt, {.repeat = true, .mipmaps = false});
    return texture;
}

}  // namespace nm::BuiltinTextures
