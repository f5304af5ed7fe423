#include "engine/ui/atlas.h"

#include <utility>

namespace nm {
namespace {

// Pictures with a side longer than this share of the atlas's get a texture of their own.
constexpr int LargestShare = 5;
// Those may add up to this many atlases.
constexpr int OwnTextureBudget = 3;
constexpr int ShelfStep = 8;
// Clear texels around each picture. Its quad takes in one of them; the second keeps a filtered sample at the quad's
// edge, which reaches half a texel further, from picking up the neighbour's pixels.
constexpr int Gutter = 2;

void Premultiply(Bitmap& bitmap) {
    for (Rgba8& pixel : bitmap.pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

}  // namespace

const Atlas::Entry& Atlas::Find(const Key& key, const std::function<GlyphImage()>& paint) {
    const auto known = entries.find(key);
    return known != entries.end() ? known->second : entries.emplace(key, Add(paint())).first->second;
}

Atlas::Entry Atlas::Add(GlyphImage image) {
    Entry entry;
    entry.size = image.bitmap.size;
    entry.corner = image.corner;
    if (image.bitmap.pixels.empty()) return entry;

    Bitmap bordered{entry.size + 2 * Gutter};
    bordered.Paste(image.bitmap, Size{Gutter});
    const bool shares = std::max(entry.size.x, entry.size.y) <= side_ / LargestShare;
    if (const std::optional<Size> place = shares ? Allocate(bordered.size) : std::nullopt) {
        entry.uvPerPixel = Vec2{1.f / static_cast<float>(side_)};
        entry.uvOrigin = Vec2{*place + Gutter} * entry.uvPerPixel;
        Premultiply(bordered);
        uploads.push_back({*place, std::move(bordered)});
        return entry;
    }

    ownPixels += std::ssize(bordered.pixels);
    full_ |= shares || ownPixels > int64_t{side_} * side_ * OwnTextureBudget;
    entry.uvPerPixel = 1.f / Vec2{bordered.size};
    entry.uvOrigin = static_cast<float>(Gutter) * entry.uvPerPixel;
    entry.own = std::make_shared<Texture>(std::move(bordered), TextureSettings{.mipmaps = false});
    return entry;
}

std::optional<Size> Atlas::Allocate(Size size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height != height || shelf.used + size.x > side_) continue;
        return Size{std::exchange(shelf.used, shelf.used + size.x), shelf.y};
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > side_) return std::nullopt;
    shelves.push_back({y, height, size.x});
    return Size{0, y};
}

}  // namespace nm
