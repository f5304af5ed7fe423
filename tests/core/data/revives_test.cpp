/*
 * Checks who may revive after a crash or a time-up, how the gem price grows, and when an
 * interstitial is due after lost races. The verdict and the showing of the price are tested on the
 * same cases, since a free revive must hide the price.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/data/rules/revives.h"

namespace nm {
namespace {

TEST(Revives, FreeRevivesAreForCrashesAndGemsMustCoverThePrice) {
    using enum GemRevive;
    struct Case {
        const char* name;
        bool isCrash;
        int freeRevives, price, gems;
        GemRevive verdict;
        bool showsPrice;
    };
    const Case cases[]{
        {"crash, a free revive left", true, 1, 5, 0, Free, false},
        {"crash, none left", true, 0, 5, 5, Paid, true},
        {"crash, one gem short", true, 0, 10, 9, ShortOfGems, true},
        {"time-up ignores free revives", false, 2, 5, 0, ShortOfGems, true},
        {"time-up, paid", false, 2, 5, 6, Paid, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeGemRevive(c.isCrash, c.freeRevives, c.price, c.gems), c.verdict) << c.name;
        EXPECT_EQ(ShowsRevivePrice(c.isCrash, c.freeRevives), c.showsPrice) << c.name;
    }
}

TEST(Revives, ThePriceDoublesWithoutOverflowing) {
    EXPECT_EQ(NextRevivePrice(5), 10);
    EXPECT_EQ(NextRevivePrice(10), 20);
    // INT_MAX / 2 + 1 is the smallest price whose double no longer fits, so it ends at INT_MAX.
    EXPECT_EQ(NextRevivePrice(INT_MAX / 2 + 1), INT_MAX);
}

TEST(Revives, TheInterstitialIsDueOnceEnoughRacesAreGivenUp) {
    EXPECT_FALSE(IsInterLose(1, 2));
    EXPECT_TRUE(IsInterLose(2, 2));
    // The count only has to reach the limit, so a limit of 0 is met at once.
    EXPECT_TRUE(IsInterLose(0, 0));
}

}  // namespace
}  // namespace nm
