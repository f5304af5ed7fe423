#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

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

// Painted ahead, a picture too large to share costs the frame that asks for it nothing: a helper paints it, and the
// frame that first draws it takes the finished picture. Emptying the atlas meanwhile leaves the helper to it.
TEST(Atlas, APictureTooLargeToShareIsPaintedByAHelperThatEmptyingTheAtlasDoesNotWaitFor) {
    constexpr Size Large{300, 200};
    Atlas atlas{512};
    std::promise<void> asked;
    std::shared_future<void> answered = asked.get_future().share();
    std::thread::id painter;
    const auto paint = [&] {
        // Painted where it was asked for, it would wait here in vain.
        const bool waited = answered.wait_for(std::chrono::seconds{5}) == std::future_status::ready;
        painter = std::this_thread::get_id();
        return Bitmap{waited ? Large : Size{1}, Colors::White};
    };
    const int writesBefore = Atlas::activity().writes;
    const Atlas::Entry& entry = atlas.FindOwn({Atlas::Kind::Drawing, 1, Large.x, Large.y}, Large, paint, true);

    ASSERT_NE(entry.own, nullptr);
    EXPECT_EQ(entry.size, Large);
    EXPECT_EQ(entry.own->size(), Large + 4) << "with its clear border";
    EXPECT_FALSE(entry.own->ready()) << "not on the card before it is drawn";
    EXPECT_EQ(&atlas.FindOwn({Atlas::Kind::Drawing, 1, Large.x, Large.y}, Large, paint, false), &entry);
    EXPECT_EQ(Atlas::activity().writes, writesBefore + 1);
    const Helpers::Task<Bitmap> painting = entry.painting;
    atlas.Clear();
    EXPECT_FALSE(painting.isDone()) << "emptying it waited for the painting";
    asked.set_value();
    for (int tries = 0; tries < 500 && !painting.isDone(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    ASSERT_TRUE(painting.isDone()) << "painted ahead, without being drawn";
    EXPECT_NE(painter, std::this_thread::get_id());
}

// A job that no helper has begun is done by the thread that needs it, rather than waiting behind the others.
TEST(Helpers, AJobNotYetBegunIsDoneByTheThreadThatAsksForIt) {
    std::promise<void> freed;
    std::shared_future<void> free = freed.get_future().share();
    std::vector<Helpers::Task<int>> busy;
    for (int helper = 0; helper < 4; ++helper) {
        busy.push_back(Helpers::Task<int>::Start([free] { return free.wait(), 0; }));
    }
    auto wanted = Helpers::Task<std::thread::id>::Start([] { return std::this_thread::get_id(); });
    EXPECT_EQ(wanted.Get(), std::this_thread::get_id());
    freed.set_value();
    auto failing = Helpers::Task<int>::Start([]() -> int { throw std::runtime_error{"no picture"}; });
    EXPECT_THROW(failing.Get(), std::runtime_error);
}

}  // namespace
}  // namespace nm
