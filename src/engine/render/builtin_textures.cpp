#include "engine/render/builtin_textures.h"

namespace nm::BuiltinTextures {
namespace {

constexpr int CloudSide = 256;

// Noise that repeats every unit, with that many swings in each.
float TilingNoise(Vec2 place, int swings) {
    const Vec2 scaled = place * static_cast<float>(swings);
    const Size cell{glm::floor(scaled)};
    const auto corner = [&](int dx, int dy) {
        return Noise((cell.x + dx) % swings + 7 * swings, (cell.y + dy) % swings);
    };
    const float across = SmoothStep(0, 1, scaled.x - cell.x);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                SmoothStep(0, 1, scaled.y - cell.y));
}

float CloudDensity(Vec2 place) {
    float density = 0.5f;
    float weight = 0.33f;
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
