#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/ui/atlas.h"

namespace nm {
namespace {

// A picture's quad takes in one clear texel around it, and filtering at the quad's edge reads one further. Both must be
// the picture's own, whatever lies beside it on the card: a neighbour, the unused end of a shelf, or what an emptied
// atlas left behind.
TEST(Atlas, EveryPictureKeepsTwoClearTexelsOfItsOwnAround) {
    constexpr int Side = 64;
    Atlas atlas{Side};
    std::vector<const Atlas::Entry*> entries;
    for (int i = 0; i < 8; ++i) {
        const Size size{4 + i, 10 - i};
        const auto paint = [size] { return GlyphImage{Bitmap{size, Colors::White}}; };
        entries.push_back(&atlas.Find({Atlas::Kind::Drawing, i, size.x, size.y}, paint));
    }
    Bitmap card{Size{Side}, Colors::White};  // stale pixels everywhere nothing is uploaded
    for (const Atlas::Upload& upload : atlas.TakeUploads()) card.Paste(upload.pixels, upload.corner);

    for (const Atlas::Entry* entry : entries) {
        const Size origin{glm::round(entry->uvOrigin / entry->uvPerPixel)};
        for (int y = -2; y < entry->size.y + 2; ++y) {
            for (int x = -2; x < entry->size.x + 2; ++x) {
                if (x >= 0 && y >= 0 && x < entry->size.x && y < entry->size.y) continue;
                const Size at = origin + Size{x, y};
                ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < Side && at.y < Side)
                    << "off the card at " << x << "," << y;
                EXPECT_EQ(card.at(at.x, at.y).a, 0)
                    << "picture " << entry->size.x << "x" << entry->size.y << " at " << x << "," << y;
            }
        }
    }
}

// Glyphs of every size and the drawings between them share the card, so most of it fills before the first picture
// finds no room and the atlas has to be emptied.
TEST(Atlas, PicturesOfManyHeightsFillMostOfIt) {
    constexpr int Side = 512;
    Atlas atlas{Side};
    Random random{7};
    int64_t filled = 0;
    for (uint64_t id = 0;; ++id) {
        const Size size{random.Range(4, 60), random.Range(8, 60)};
        atlas.Find({Atlas::Kind::Drawing, id, size.x, size.y}, [size] {
            return GlyphImage{Bitmap{size, Colors::White}};
        });
        if (atlas.full()) break;
        filled += int64_t{size.x + 4} * (size.y + 4);  // with its clear border
    }
    EXPECT_GT(filled, Side * Side * 80 / 100);
}

}  // namespace
}  // namespace nm
