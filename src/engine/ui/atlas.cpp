#include "engine/ui/atlas.h"

#include <algorithm>
#include <utility>

namespace nm {
namespace {

// Pictures with a side longer than this share of the atlas's get a texture of their own.
constexpr int LargestShare = 5;
// Those may add up to this many atlases.
constexpr int OwnTextureBudget = 3;
// Clear texels around each picture. Its quad takes in one of them; the second keeps a filtered sample at the quad's
// edge, which reaches half a texel further, from picking up the neighbour's pixels.
constexpr int Gutter = 2;

void Premultiply(Bitmap& bitmap) {
    for (Rgba8& pixel : bitmap.pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

Atlas::Activity activitySoFar;

}  // namespace

Atlas::Atlas(int side) : side_(side) {
    activitySoFar.cardBytes = int64_t{side} * side * int64_t{sizeof(Rgba8)};
    activitySoFar.filled = 0;
}

const Atlas::Activity& Atlas::activity() {
    return activitySoFar;
}

void Atlas::CountPaintedAhead(int writes) {
    activitySoFar.paintedAhead += writes;
}

const Atlas::Entry& Atlas::Find(const Key& key, const std::function<GlyphImage()>& paint) {
    const auto known = entries.find(key);
    if (known != entries.end()) return known->second;
    ++activitySoFar.writes;
    return entries.emplace(key, Add(paint())).first->second;
}

const Atlas::Entry& Atlas::FindOwn(const Key& key, Size size, std::function<Bitmap()> paint, bool ahead) {
    const auto known = entries.find(key);
    if (known != entries.end()) return known->second;
    ++activitySoFar.writes;
    activitySoFar.largePaintedWhenShown += !ahead;
    const auto bordered = [size, paint = std::move(paint)] {
        Bitmap picture = paint();
        Bitmap framed{size + 2 * Gutter};
        if (picture.size == size) framed.Paste(picture, Size{Gutter});
        return framed;
    };
    auto painting = Helpers::Task<Bitmap>::Start(bordered);
    // The frame that first draws it waits for it, so that it shows in the same frame as when painted there.
    TexturePtr texture = Texture::InSteps(
        size + 2 * Gutter, [painting]() mutable { return std::optional{painting.Get()}; },
        TextureSettings{.mipmaps = false});
    Entry entry = OwnEntry(size, std::move(texture));
    entry.painting = painting;
    return entries.emplace(key, std::move(entry)).first->second;
}

// A painting still under way is left alone, so that it is not begun again.
bool Atlas::LetGoOwn(const Key& key) {
    const auto found = entries.find(key);
    if (found == entries.end() || !found->second.own) return true;
    const Helpers::Task<Bitmap>& painting = found->second.painting;
    if (painting.valid() && !painting.isDone()) return false;
    const int64_t pixels = int64_t{found->second.own->size().x} * found->second.own->size().y;
    ownPixels -= pixels;
    activitySoFar.cardBytes -= pixels * int64_t{sizeof(Rgba8)};
    entries.erase(found);
    return true;
}

bool Atlas::Shares(Size size) const {
    return std::max(size.x, size.y) <= side_ / LargestShare;
}

void Atlas::Clear() {
    ++activitySoFar.wipes;
    *this = Atlas{side_};
}

Atlas::Entry Atlas::Add(GlyphImage image) {
    Entry entry;
    entry.size = image.bitmap.size;
    entry.corner = image.corner;
    if (image.bitmap.pixels.empty()) return entry;

    Bitmap bordered{entry.size + 2 * Gutter};
    bordered.Paste(image.bitmap, Size{Gutter});
    const bool shares = Shares(entry.size);
    if (const std::optional<Size> place = shares ? Allocate(bordered.size) : std::nullopt) {
        entry.uvPerPixel = Vec2{1.f / static_cast<float>(side_)};
        entry.uvOrigin = Vec2{*place + Gutter} * entry.uvPerPixel;
        Premultiply(bordered);
        uploads.push_back({*place, std::move(bordered)});
        return entry;
    }

    full_ |= shares;
    Entry own = OwnEntry(entry.size, std::make_shared<Texture>(std::move(bordered), TextureSettings{.mipmaps = false}));
    own.corner = entry.corner;
    return own;
}

Atlas::Entry Atlas::OwnEntry(Size size, TexturePtr texture) {
    const int64_t pixels = int64_t{texture->size().x} * texture->size().y;
    ownPixels += pixels;
    activitySoFar.cardBytes += pixels * int64_t{sizeof(Rgba8)};
    full_ |= ownPixels > int64_t{side_} * side_ * OwnTextureBudget;
    Entry entry;
    entry.size = size;
    entry.uvPerPixel = 1.f / Vec2{texture->size()};
    entry.uvOrigin = static_cast<float>(Gutter) * entry.uvPerPixel;
    entry.own = std::move(texture);
    return entry;
}

// Bottom left first: the lowest place, and of those the leftmost. Pictures of every height then fill in beside each
// other, where shelves of one height each would leave most of the atlas empty.
std::optional<Size> Atlas::Allocate(Size size) {
    std::optional<Size> best;
    for (size_t i = 0; i < skyline.size() && skyline[i].x + size.x <= side_; ++i) {
        int y = 0;
        for (size_t j = i; j < skyline.size() && skyline[j].x < skyline[i].x + size.x; ++j)
            y = std::max(y, skyline[j].y);
        if (y + size.y <= side_ && (!best || y < best->y)) best = Size{skyline[i].x, y};
    }
    if (best) Raise(best->x, best->x + size.x, best->y + size.y);
    return best;
}

void Atlas::Raise(int from, int to, int top) {
    const auto first = std::ranges::find(skyline, from, &Span::x) - skyline.begin();
    auto last = first;
    while (last < std::ssize(skyline) && skyline[last].x < to) ++last;
    // Where the raised stretch ends, the edge goes on at the height that it had there.
    if (to < side_ && (last == std::ssize(skyline) || skyline[last].x != to)) {
        skyline.insert(skyline.begin() + last, {to, skyline[last - 1].y});
    }
    skyline.erase(skyline.begin() + first + 1, skyline.begin() + last);
    skyline[first].y = top;
    // Neighbours of one height become one stretch.
    skyline.erase(std::ranges::unique(skyline, {}, &Span::y).begin(), skyline.end());

    int64_t below = 0;
    for (size_t i = 0; i < skyline.size(); ++i) {
        const int end = i + 1 < skyline.size() ? skyline[i + 1].x : side_;
        below += int64_t{end - skyline[i].x} * skyline[i].y;
    }
    activitySoFar.filled = static_cast<float>(static_cast<double>(below) / (double{1} * side_ * side_));
}

}  // namespace nm
