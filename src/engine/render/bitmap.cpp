/*
 * Turns PNG and SVG data into pixels and back through SDL_image, and shrinks and combines pictures
 * in memory. Both decoders read from a stream over the caller's bytes and end in FromSurface,
 * which brings whatever was decoded to one RGBA layout. Paste and Blend share Combine, which
 * clips, and differ only in how they mix two pixels.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace nm {
namespace {

// A header can claim any size, and the decoder would allocate it.
constexpr uint32_t LargestPngSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream borrows the bytes, so they must outlive it. The decoders hold it as a temporary,
// which closes after the load has returned.
Stream OpenBytes(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of `decoded`; null, from a failed load, gives nothing.
std::optional<Bitmap> FromSurface(SDL_Surface* decoded) {
    const Surface owned{decoded, SDL_FreeSurface};
    const Surface rgba{decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface};
    if (!rgba) return std::nullopt;
    Bitmap bitmap{{rgba->w, rgba->h}};
    // Row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.at(0, y), static_cast<char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Rgba8));
    }
    return bitmap;
}

// A PNG's width and height are big-endian numbers at bytes 16 to 23, so anything shorter than 24
// bytes is refused before decoding.
bool HasSanePngSize(std::string_view bytes) {
    constexpr size_t SizeOffset = 16;
    uint32_t sides[2];
    if (bytes.size() < SizeOffset + sizeof sides) return false;
    std::memcpy(sides, bytes.data() + SizeOffset, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= LargestPngSide && SDL_SwapBE32(sides[1]) <= LargestPngSide;
}

template <class Mix>
void Combine(Bitmap& target, const Bitmap& source, Size corner, Mix mix) {
    // Only the overlap is visited. A source 5 wide at x = -2 on a target 10 wide fills columns 0
    // to 2 from its own columns 2 to 4; with no overlap the loops do not run.
    const Size first = glm::max(corner, Size{0});
    const Size last = glm::min(corner + source.size, target.size);
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x)
            target.at(x, y) = mix(target.at(x, y), source.at(x - corner.x, y - corner.y));
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    if (!HasSanePngSize(bytes)) return std::nullopt;
    return FromSurface(IMG_LoadPNG_RW(OpenBytes(bytes).get()));
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view text, Size size) {
    if (text.empty()) return std::nullopt;
    return FromSurface(IMG_LoadSizedSVG_RW(OpenBytes(text).get(), size.x, size.y));
}

std::string Bitmap::EncodePng() const {
    const int pitch = size.x * static_cast<int>(sizeof(Rgba8));
    // The surface borrows these pixels and saving only reads them, which is why the const may be
    // cast away.
    void* rows = const_cast<Rgba8*>(pixels.data());
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(rows, size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    // Room for a picture that does not compress at all.
    std::string bytes(2 * pitch * size.y + 1024, '\0');
    const Stream stream{SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0;
    bytes.resize(encoded ? SDL_RWtell(stream.get()) : 0);
    return bytes;
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: 5x5 becomes 2x2.
    Bitmap half{size / 2};
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // Weighted by alpha, so that clear pixels do not darken the edges.
            Color sum = Colors::Clear;
            for (int corner = 0; corner < 4; ++corner) {
                const Color pixel = at(2 * x + corner % 2, 2 * y + corner / 2).ToColor();
                sum = sum + pixel.Shaded(pixel.a);
            }
            // One opaque red pixel among three clear ones gives pure red at alpha 0.25. Four clear
            // ones stay clear, which also avoids dividing by zero.
            if (sum.a > 0) half.at(x, y) = sum.Shaded(1 / sum.a).WithAlpha(sum.a / 4);
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& source, Size corner) {
    Combine(*this, source, corner, [](Rgba8, Rgba8 over) { return over; });
}

void Bitmap::Blend(const Bitmap& source, Size corner) {
    Combine(*this, source, corner, [](Rgba8 under, Rgba8 over) {
        // With the source's alpha set to 1, the target's alpha rises towards 1 by the source's
        // own: 0.5 over 0.5 gives 0.75.
        return Lerp(under.ToColor(), over.ToColor().WithAlpha(1), over.ToColor().a);
    });
}

}  // namespace nm
