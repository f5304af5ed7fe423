#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace nm {

// The one texture that holds the glyphs, drawings and rounded corners in use, so that a screen is a single batch.
// When it is full it is emptied, and fills again with what is still needed.
class Atlas {
public:
    enum class Kind { Solid, Glyph, Drawing, Corner };
    using Key = std::tuple<Kind, uint64_t, int, int>;

    struct Entry {
        Size size{0};
        Size corner{0};  // as in GlyphImage
        Vec2 uvOrigin{0};
        Vec2 uvPerPixel{0};
        TexturePtr own;  // set for a picture too large to share

        // Pixels count from the picture's top left. A clear border of one lies around it.
        Vec2 Uv(Vec2 pixel) const { return uvOrigin + pixel * uvPerPixel; }
    };
    struct Upload {
        Size corner;
        Bitmap pixels;  // premultiplied
    };

    explicit Atlas(int side) : side_(side) {}

    int side() const { return side_; }
    const Entry& Find(const Key& key, const std::function<GlyphImage()>& paint);
    // True once something did not fit.
    bool full() const { return full_; }
    void Clear() { *this = Atlas{side_}; }
    // What was added since the last call.
    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    struct Shelf {
        int y, height, used;
    };

    Entry Add(GlyphImage image);
    std::optional<Size> Allocate(Size size);

    int side_;
    bool full_ = false;
    int64_t ownPixels = 0;
    std::map<Key, Entry> entries;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
};

}  // namespace nm
