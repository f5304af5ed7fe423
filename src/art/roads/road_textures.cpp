/*
 * Paints three repeating textures in code, each made at its first request and then kept in a
 * function's static. The ground and the facade are pure functions of the place within the tile.
 * The asphalt is painted in ordered steps instead, because its grain and cracks share one random
 * generator and the cracks darken rows that must be there already.
 */
#include "art/roads/road_textures.h"

#include "engine/base/random.h"

namespace nm::RoadTextures {
namespace {

// Has to be a power of two, because DrawCrack wraps by masking with AsphaltSide - 1: 513 & 511 is
// 1, and -1 & 511 is 511.
constexpr int AsphaltSide = 512;  // texels

Color Grey(float value) {
    return Colors::White.Shaded(value);
}

// Wanders down the picture, and wraps round its edges.
void DrawCrack(Bitmap& picture, Random& random) {
    Vec2 at{random.Value() * AsphaltSide, random.Value() * AsphaltSide};
    const float heading = random.Range(-1.4f, 1.4f), seed = random.Range(0.f, 100.f);
    for (int step = 0, steps = random.Range(50, 170); step < steps; ++step) {
        const float angle = heading + 1.3f * Noise(step * 0.09f, seed);
        at += Vec2{std::sin(angle), std::cos(angle) * 0.6f};
        for (const int across : {0, 1}) {
            Rgba8& pixel =
                picture.at(FloorToInt(at.x + across) & (AsphaltSide - 1), FloorToInt(at.y) & (AsphaltSide - 1));
            // Taking the minimum only ever darkens, down to 0.7, so cracks that cross do not add
            // up to a darker spot.
            pixel = Grey(std::min(pixel.ToColor().r, 0.7f));
        }
    }
}

void PaintAsphaltRow(Bitmap& picture, int y, Random& random) {
    for (int x = 0; x < AsphaltSide; ++x) {
        const Vec2 place = Vec2{x, y} / float{AsphaltSide};
        // The factor 9 draws the second noise out into streaks. It must be a whole number, or they
        // would not meet at the tile's edges.
        const float stains = 0.03f * TilingNoise(place, 7) + 0.022f * TilingNoise(place * Vec2{9, 1}, 9);
        picture.at(x, y) = Grey(0.88f + stains + random.Range(-0.075f, 0.075f));
    }
}

Color GroundAt(Vec2 place) {
    return Grey(0.93f + 0.03f * TilingNoise(place, 4) + 0.035f * TilingNoise(place, 13) +
                0.035f * TilingNoise(place, 47) + 0.03f * TilingNoise(place, 128));
}

Color FacadeAt(Vec2 place) {
    constexpr uint32_t Lights[] = {0xFFD98A, 0xFFE9BE, 0xFFC46A, 0xAEE6FF};
    const Vec2 windows = place * float{FacadeWindows};
    const Size window{windows};
    const Vec2 within = glm::fract(windows);
    // Wall takes the first quarter of a window's cell across and the first 45% of it down. Place
    // (0, 0) therefore falls on wall.
    if (within.x < 0.25f || within.y < 0.45f) return Color::Hex(0x232748);
    // Whole floors tend to be at work together.
    Random random{static_cast<uint64_t>(window.y * FacadeWindows + window.x)};
    // The generator is seeded with the window's number, such as 2 * 32 + 3 = 67 for column 3 of
    // row 2. Every texel of a window thus draws the same numbers and agrees on its light and
    // colour.
    const bool lit = Noise(window.x * 0.25f, window.y * 3.f) + random.Range(-0.6f, 0.6f) > 0.12f;
    return lit ? Color::Hex(random.Pick(Lights)).Shaded(random.Range(0.6f, 1.f)) : Color::Hex(0x2E3868);
}

}  // namespace

// A row is a piece, and the cracks over them the last, all from one generator in turn.
TexturePtr asphalt() {
    static const TexturePtr texture = [] {
        constexpr int CrackCount = 6;
        // Held by pointer, so that the state runs on from piece to piece, also across copies of
        // `paint`.
        const auto random = std::make_shared<Random>(7);
        const auto paint = [random](Bitmap& picture, int piece) {
            if (piece < AsphaltSide) return PaintAsphaltRow(picture, piece, *random);
            for (int i = 0; i < CrackCount; ++i) DrawCrack(picture, *random);
        };
        // Pieces 0 to 511 are the rows, and piece 512 adds the cracks.
        return Texture::InPieces(Size{AsphaltSide}, Colors::Clear, AsphaltSide + 1, paint, {.repeat = true});
    }();
    return texture;
}

TexturePtr ground() {
    static const TexturePtr texture = Texture::Painted(Size{256}, GroundAt, {.repeat = true});
    return texture;
}

TexturePtr facade() {
    static const TexturePtr texture = Texture::Painted(Size{512}, FacadeAt, {.repeat = true});
    return texture;
}

}  // namespace nm::RoadTextures
