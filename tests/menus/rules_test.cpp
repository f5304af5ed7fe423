/*
 * Checks the rules behind the menus: result wording, timed rewards, achievements, mode unlocks and
 * gift draws. The tests call the rule functions directly, hand them a clock reading or a progress
 * figure where they need one, and compare the outcome with worked values, so no screen has to be
 * open. Mode unlocks take their config and player from the data fixture, and the gift test loads
 * the real catalogues. Where one player serves a whole table, what a row leaves behind is the
 * start of the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/data/content/content_loader.h"
#include "core/data/player_model.h"
#include "core/data/race_figures.h"
#include "engine/base/random.h"
#include "menus/result/result_sheet.h"
#include "menus/rules/achievements.h"
#include "menus/rules/gift_draw.h"
#include "menus/rules/mode_unlocks.h"
#include "menus/rules/timed_rewards.h"
#include "support/data_test.h"
#include "support/set_up.h"

namespace nm {
namespace {

// The fractions show how figures are cut for display: 14.9 seconds must read 00:14 and not 00:15,
// and 70 gold collected reads 7 on the sheets below.
constexpr RaceFigures Race{.goldCollected = 70,
                           .diamondCollected = 3,
                           .timeHighSpeed = 3.5f,
                           .distance = 2,
                           .timeRemain = 14.9f,
                           .point = 17.5f,
                           .reward = 1234.5f};

TEST(ResultSheet, EachModeHasItsOwnWords) {
    // Flattens a sheet into one string, so that a single comparison covers its title, header,
    // prize caption and distance. The word "bet" takes the place of the time line on a sheet that
    // shows the bet, and "|replay" is added only when a replay is offered.
    const auto words = [](const ResultSheet& s) {
        return s.title + "|" + s.header.caption + " " + s.header.value + "|" + s.prizeCaption + "|" + s.distance + "|" +
               (s.showsBet ? "bet" : s.time.caption + " " + s.time.value) + (s.offersReplay ? "|replay" : "");
    };
    const std::pair<ResultSheet, const char*> cases[]{
        {ResultSheet::Mission(Race, {}, true),
         "MISSION FAIL!|TIME REMAINING 00:14|MISSION|02.00km|TIME REMAINING 00:14|replay"},
        {ResultSheet::Challenge(Race, {}, ChallengeType::HighRisk, 12),
         "CHALLENGE COMPLETED!|HIGHRISK 12|CHALLENGE|02.00km|TIME 00:14"},
        {ResultSheet::Special(Race, {}), "MISSION COMPLETED!|TIME REMAINING 00:14|GEM|02.00km|GOLD COLLECTED 7"},
        {ResultSheet::Endless(Race, {}),
         "ENDLESS COMPLETED!|TOTAL DISTANCE 02.00km|GEM|02.10km|GOLD COLLECTED 7|replay"},
        {ResultSheet::Dual(Race, {}, true), "DUAL COMPLETED!|TOTAL DISTANCE 02.00km|BONUS|02.00km|bet"},
    };
    for (const auto& [sheet, expected] : cases) EXPECT_EQ(words(sheet), expected);
}

TEST(TimedRewards, FollowTheClockBothWays) {
    PlayerModel player;
    const DateTime claimed = player.lastClaimNitroFree = player.lastClaimIdleIncome = DateTime::FromDate(2027, 1, 5);
    player.totalCarCollected = 3;
    player.currentLevel.Set(8, SetUpRight());

    struct Case {
        double minutes;
        int gold;
        bool nitro;
    };
    // This player earns 11 gold for a whole minute: 119.99 minutes count as 119 and give 1309, 120
    // give 1320, and 5000 are capped at 720, which gives 7920. A clock that reads 600 minutes
    // before the claim gives zero, not a negative sum, and no nitro.
    for (const auto [minutes, gold, nitro] :
         {Case{-600, 0, false}, {0.9, 0, false}, {119.99, 1309, false}, {120, 1320, true}, {5000, 7920, true}}) {
        const DateTime now = claimed + TimeSpan::FromMinutes(minutes);
        EXPECT_EQ(IdleIncome::GoldAccrued(player, now), gold) << minutes;
        EXPECT_EQ(FreeNitro::CanClaim(player, now), nitro) << minutes;
    }
}

TEST(TimedRewards, AClaimStartsTheNextWaitAndTheSecondFillsTheNitroStock) {
    PlayerModel player;
    player.totalCarCollected = 3;
    player.currentLevel.Set(8, SetUpRight());
    const DateTime start = player.lastClaimNitroFree = player.lastClaimIdleIncome = DateTime::FromDate(2027, 1, 5);
    const DateTime later = start + FreeNitro::Interval;

    // The wait has to be complete: one second short is refused, and the claim at exactly the full
    // interval succeeds and stores that reading as the start of the next wait.
    EXPECT_FALSE(FreeNitro::Claim(player, later - TimeSpan::FromSeconds(1)));
    EXPECT_TRUE(FreeNitro::Claim(player, later));
    EXPECT_EQ(std::tuple(player.nitroClaimFree, player.lastClaimNitroFree), std::tuple(1, later));
    EXPECT_TRUE(FreeNitro::Claim(player, later + FreeNitro::Interval));
    // A day is far longer than the wait, so it is the full stock that refuses this claim, not the
    // clock.
    EXPECT_FALSE(FreeNitro::Claim(player, later + TimeSpan::FromDays(1)));
    EXPECT_EQ(player.nitroClaimFree, FreeNitro::MostHeld);

    player.totalMinuteIdleIncome = 120;
    // The 120 minutes pay 120 x 11 = 1320, and the claim clears the count and moves the start to
    // its own reading.
    EXPECT_EQ(IdleIncome::Claim(player, later), 1320);
    EXPECT_EQ(std::tuple(player.totalMinuteIdleIncome, player.lastClaimIdleIncome), std::tuple(0, later));
    // A claim that pays nothing must leave the start where it was. If it moved, claiming again
    // within a minute would throw away the seconds already waited.
    EXPECT_EQ(IdleIncome::Claim(player, later + TimeSpan::FromSeconds(59)), 0);
    EXPECT_EQ(player.lastClaimIdleIncome, later);
}

TEST(TimedRewards, TheMinutesOfIdleIncomeAreCountedWhenAWholeOneHasPassed) {
    PlayerModel player;
    const DateTime claimed = player.lastClaimIdleIncome = DateTime::FromDate(2027, 1, 5);
    // The rows share one player, so the last column says whether the stored count differs from the
    // row before: 119 seconds still make 1 minute and report no change, while -30 seconds drop it
    // back to 0 and do report one. A whole day stops at 720 minutes.
    for (const auto& [seconds, minutes, changed] :
         {std::tuple{59.0, 0, false}, {61.0, 1, true}, {119.0, 1, false}, {-30.0, 0, true}, {86'400.0, 720, true}}) {
        EXPECT_EQ(IdleIncome::CountMinutes(player, claimed + TimeSpan::FromSeconds(seconds)), changed) << seconds;
        EXPECT_EQ(player.totalMinuteIdleIncome, minutes) << seconds;
    }
}

TEST(Achievements, OneThatReachesItsGoalMayBeClaimedOnce) {
    using enum ClaimType;
    struct Case {
        ClaimType before;
        AchievementProgress progress;
        int step;
        ClaimType after;
    };
    // The step is held at the goal, so 7 of 5 is stored as 5. Reaching the goal only turns LOCK
    // into CANCLAIM; an achievement already CLAIMED stays so at 9 of 5, or it could be paid again.
    for (const auto& [before, progress, step, after] : {Case{LOCK, {2, 5}, 2, LOCK},
                                                        {LOCK, {7, 5}, 5, CANCLAIM},
                                                        {CANCLAIM, {5, 5}, 5, CANCLAIM},
                                                        {CLAIMED, {9, 5}, 5, CLAIMED},
                                                        {LOCK, {1, 1}, 1, CANCLAIM}}) {
        AchievementModel achievement{.claimType = before};
        AdvanceAchievement(achievement, progress);
        EXPECT_EQ(std::tuple(achievement.step, achievement.claimType), std::tuple(step, after))
            << progress.reached << "/" << progress.goal;
    }
}

class ModeUnlocks : public DataTest {};

TEST_F(ModeUnlocks, ModesAndTwoWayTrafficOpenAtTheirLevelsAndAreAnnouncedInOrder) {
    GameConfig& config = data().gameConfig;
    PlayerModel& player = data().player;
    // The level is set to exactly the threshold, which shows that the bound is inclusive.
    player.playerLevel.Set(config.levelUnlockDual, SetUpRight());
    EXPECT_TRUE(IsModeUnlocked(config, player, ModeOption::Endless) &&
                IsModeUnlocked(config, player, ModeOption::Dual));
    EXPECT_FALSE(IsModeUnlocked(config, player, ModeOption::Challenge));
    // Finishing a mode's tutorial is what marks it as announced. Challenge is still locked, so
    // once Endless and Dual are done the result is null, which callers have to check before they
    // read the mode.
    EXPECT_EQ(FirstUnannouncedMode(data())->mode, ModeOption::Endless);
    data().SetTutorialDone(TutorialID::UnlockEndless);
    EXPECT_EQ(FirstUnannouncedMode(data())->mode, ModeOption::Dual);
    data().SetTutorialDone(TutorialID::UnlockDual);
    EXPECT_EQ(FirstUnannouncedMode(data()), nullptr);

    // Two-way traffic has a level of its own for each mode: at the one for PoliceChase it is open
    // in Endless too, but still closed in Challenge.
    player.playerLevel.Set(config.levelUnlockTwoWayPoliceChase, SetUpRight());
    EXPECT_TRUE(IsTwoWayUnlocked(config, player, ModeOption::Endless));
    EXPECT_TRUE(IsTwoWayUnlocked(config, player, ModeOption::PoliceChase));
    EXPECT_FALSE(IsTwoWayUnlocked(config, player, ModeOption::Challenge));
    EXPECT_EQ(LevelOfTwoWay(config, ModeOption::Challenge), config.levelUnlockTwoWayChallenge);
}

TEST(Achievements, AClaimMarksItClaimedAndPaysItsGoldAndGems) {
    AchievementModel achievement;
    achievement.goldReward = 500;
    achievement.gemReward = 3;
    const auto [gold, gems] = ClaimAchievement(achievement);
    EXPECT_EQ(achievement.claimType, ClaimType::CLAIMED);
    EXPECT_EQ(std::tuple(gold.currency, gold.amount, gems.currency, gems.amount),
              std::tuple(Currency::Gold, 500, Currency::Diamond, 3));
}

TEST(GiftDraw, TheGaugeFillsAFifthEachResultAndOpensFull) {
    // The stored value is brought into range before a fifth is added: -5 counts as 0 and gives 20.
    // The sum is capped as well, so 90 ends at 100 and not 110, and the box opens only at 100.
    for (const auto& [stored, after, opens] :
         {std::tuple{0, 20, false}, {80, 100, true}, {90, 100, true}, {-5, 20, false}, {150, 100, true}}) {
        const int gauge = GiftGauge::AfterResult(GiftGauge::FromStored(stored));
        EXPECT_EQ(gauge, after) << stored;
        EXPECT_EQ(GiftGauge::Opens(gauge), opens) << stored;
    }
}

TEST(GiftDraw, GivesEachPartThatTheCarCanWearOnceAndThenNitro) {
    Catalogues catalogues = LoadCatalogues();
    Random random;
    for (const bool canUseTire : {true, false}) {
        // A copy, so the parts fitted in the first pass do not count as won in the second.
        CarModel car = catalogues.carData.listCars.front();
        car.canUseTire = canUseTire;
        car.canUseSpoiler = true;
        // Counts the parts whose Unlock is still false. Tires and rims are left out for a car that
        // cannot wear tires, as the draw must then never give them.
        const auto locked = [](const auto& parts) { return std::ranges::count(parts, false, &ItemSaveBase::Unlock); };
        const auto toWin = locked(car.listPlates) + locked(car.listSpoilers) +
                           (canUseTire ? locked(car.listTires) + locked(car.listRims) : 0);

        std::set<std::pair<GiftBoxType, int>> won;
        for (int box = 0; box < toWin; ++box) {
            const Gift gift = DrawGift(car, random);
            // The gift has to be fitted before the next draw, because the draw looks at the car to
            // see what is still to be won.
            FitGift(gift, car, catalogues);
            won.emplace(gift.type, gift.partID);
            if (gift.type != GiftBoxType::Spoiler) continue;
            EXPECT_EQ(car.CurrentSpoilerIndex, gift.partID);
        }
        // A set drops duplicates, so its size equals the number of draws only if no part came
        // twice. With nothing left to win, the next draw falls back to nitro.
        EXPECT_EQ(std::ssize(won), toWin);
        EXPECT_FALSE(won.contains({GiftBoxType::Nitro, 0}));
        EXPECT_EQ(DrawGift(car, random).type, GiftBoxType::Nitro);
    }
}

}  // namespace
}  // namespace nm
