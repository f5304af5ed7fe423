#pragma once

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/threads.h"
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
        TexturePtr own;                  // set for a picture too large to share
        Helpers::Task<Bitmap> painting;  // of an own picture, by the helpers

        // Pixels count from the picture's top left. A clear border of one lies around it.
        Vec2 Uv(Vec2 pixel) const { return uvOrigin + pixel * uvPerPixel; }
    };
    struct Upload {
        Size corner;
        Bitmap pixels;  // premultiplied
    };

    // What the atlas has painted and thrown away since the start, and holds on the card, for the benchmarks and
    // tests. There is one atlas at a time.
    struct Activity {
        int writes = 0;        // pictures and glyphs painted
        int paintedAhead = 0;  // of those, the ones painted ahead of being shown
        int wipes = 0;
        int largePaintedWhenShown = 0;  // drawings of their own begun by the frame that first shows them
        int64_t cardBytes = 0;
        float filled = 0;  // the share of the shared texture that lies below the packing's edge
    };

    explicit Atlas(int side);

    static const Activity& activity();
    static void CountPaintedAhead(int writes);

    int side() const { return side_; }
    const Entry& Find(const Key& key, const std::function<GlyphImage()>& paint);
    // For a picture of that size that does not share the atlas: `paint` is handed to the helpers now, and the picture's
    // texture waits for it, or paints it itself, when it is first drawn, so that painting it ahead costs the frame
    // nothing.
    const Entry& FindOwn(const Key& key, Size size, std::function<Bitmap()> paint, bool ahead);
    // Lets go of the texture of its own that a large drawing has at that key, so that the next to show it paints it
    // again. Nothing for one that shares the atlas. False while its painting is under way, when it is kept.
    bool LetGoOwn(const Key& key);
    // True once something did not fit.
    bool full() const { return full_; }
    // Whether a picture of that size goes in with the others, rather than into a texture of its own.
    bool Shares(Size size) const;
    // Empties it. Large drawings still being painted are left to their helpers, which no frame waits for.
    void Clear();
    // What was added since the last call.
    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    // A stretch of the top edge of what is packed, from x to the next stretch's x, at height y.
    struct Span {
        int x, y;
    };

    Entry Add(GlyphImage image);
    Entry OwnEntry(Size size, TexturePtr texture);
    std::optional<Size> Allocate(Size size);
    // Lifts the edge between the two x to that height.
    void Raise(int from, int to, int top);

    int side_;
    bool full_ = false;
    int64_t ownPixels = 0;
    std::map<Key, Entry> entries;
    std::vector<Span> skyline{{0, 0}};
    std::vector<Upload> uploads;
};

}  // namespace nm
