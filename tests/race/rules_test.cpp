/*
 * Pins down the race rules by feeding small inputs to scorers, clocks, boosters and limit formulas
 * and comparing the exact results. Most tests build one object and call it in sequence, so each
 * expectation depends on the calls before it. The last test plays through the shipped missions,
 * carrying gold, level and top speed from one to the next.
 */
#include <gtest/gtest.h>

#include "core/data/ai_game_level.h"
#include "race/rules/boosters.h"
#include "race/rules/race_clock.h"
#include "race/rules/race_rules.h"
#include "race/rules/race_scorer.h"
#include "support/data_test.h"
#include "support/set_up.h"

namespace nm {
namespace {

TEST(RaceScorer, CombosBuyMoreTimeAndOnlyRunOutAtHighSpeed) {
    RaceScorer scorer;
    // The two kinds of combo count separately: three near misses do not raise the first Destroy
    // above 0.5 seconds.
    for (const float seconds : {0.1f, 0.2f, 0.3f}) EXPECT_FLOAT_EQ(scorer.NearMiss(1).seconds, seconds);
    for (const float seconds : {0.5f, 0.6f, 0.7f}) EXPECT_FLOAT_EQ(scorer.Destroy(5).seconds, seconds);

    // High-speed stretches on either side of a slow one do not add up: 2.9 and 3 keep the combo,
    // though together they exceed the 3.1 that ends it below. A stretch of exactly 3 is still in
    // time.
    scorer.Advance(true, 2.9f);
    scorer.Advance(false, 60);
    scorer.Advance(true, 3);
    EXPECT_EQ(scorer.NearMiss(1).combo, 4);
    scorer.Advance(true, 3.1f);
    EXPECT_EQ(scorer.NearMiss(1).combo, 1);
    EXPECT_EQ(scorer.Destroy(5).combo, 1);
}

TEST(RaceScorer, AChallengeCountsOnlyItsOwnKind) {
    using enum ChallengeType;
    // For Destroy, progress counts hits and points sum their worth, hence 1 and 5. Points takes
    // all three calls, 1 + 1 + 5 = 7.
    for (const auto& [type, progress, points] : {std::tuple{Points, 7, 7}, {HighRisk, 2, 2}, {Destroy, 1, 5}}) {
        RaceScorer scorer;
        scorer.challengeType = type;
        scorer.NearMiss(1);
        scorer.NearMiss(1);
        scorer.Destroy(5);
        EXPECT_EQ(scorer.challengeTarget(), progress);
        EXPECT_EQ(scorer.points(), points);
    }
}

TEST(EndlessReward, PaysEachMetreOnceAtTheRateOfItsMoment) {
    EndlessReward reward;
    // The first argument is the distance so far, not a step, so falling back to 100 and returning
    // to 225 pays nothing more.
    reward.Accrue(225, 0, false);
    reward.Accrue(100, 0, false);
    reward.Accrue(225, 0, false);
    EXPECT_FLOAT_EQ(reward.rewardSum(), 100);
    // The new rate covers only metres 225 to 450 and adds 260. Repricing the whole distance would
    // give 520.
    reward.Accrue(450, 30, true);
    EXPECT_FLOAT_EQ(reward.rewardSum(), 360);
}

TEST(RaceClock, EndsExactlyAtTheLimitOfAModeThatHasOne) {
    RaceClock mission{ModeOption::Mission}, endless{ModeOption::Endless};
    mission.maxTime = mission.raceTime = endless.raceTime = 30;
    EXPECT_TRUE(mission.isOver());
    EXPECT_EQ(mission.timeLeft(), 0);
    EXPECT_FALSE(endless.isOver());
    EXPECT_EQ(endless.shownTime(), 30);
}

TEST(Boosters, TakeTheSlotsInTurnAndRunOnWhenPushedOut) {
    Boosters boosters;
    EXPECT_EQ(boosters.Activate(ItemType::SHIELD, 5), 0);
    EXPECT_EQ(boosters.Activate(ItemType::MAGNET, 5), 1);
    boosters.Advance(ItemType::SHIELD, 4);
    // Renewing a running booster keeps its slot, refills its time and uses no turn, so NITRO gets
    // slot 0 next, not 1.
    EXPECT_EQ(boosters.Activate(ItemType::SHIELD, 5), 0);
    EXPECT_EQ(boosters[ItemType::SHIELD].share(), 1);

    EXPECT_EQ(boosters.Activate(ItemType::NITRO, 5), 0);
    EXPECT_TRUE(boosters[ItemType::SHIELD].active);
    EXPECT_FALSE(boosters[ItemType::SHIELD].slot);
    boosters.Advance(ItemType::SHIELD, 5.1f);
    EXPECT_FALSE(boosters[ItemType::SHIELD].active);
}

TEST(NitroBurn, SoundsEachPhaseOnceAndRefusesAChargeTooSoon) {
    using enum NitroBurn::Phase;
    NitroBurn burn;
    burn.Ignite(5);
    EXPECT_EQ(burn.Advance(0.5f), Start);
    EXPECT_EQ(burn.Advance(1), Loop);
    EXPECT_FALSE(burn.takesAnotherCharge());
    EXPECT_FALSE(burn.Advance(1));
    EXPECT_TRUE(burn.takesAnotherCharge());

    // Restarts the five seconds without repeating Start or Loop. End arrives by 4.5 seconds,
    // before the burn is spent.
    burn.StartOver();
    EXPECT_FALSE(burn.Advance(0.5f));
    EXPECT_EQ(burn.Advance(4), End);
    EXPECT_FALSE(burn.showsFlames());
    EXPECT_FALSE(burn.isSpent());
}

TEST(RaceRules, AMissionEasesOffAfterItsAllowanceOfLosses) {
    // Five losses with an allowance of 2 leave three that count, and 60 becomes 78, or 6 seconds
    // each. At 40 losses the gain stops at 24 seconds.
    for (const auto& [losses, newestMission, limit] : {std::tuple{2, 4, 60.f}, {5, 4, 78}, {5, 3, 88}, {40, 9, 84}}) {
        EXPECT_FLOAT_EQ(MissionTimeLimit(60, Relief(losses, 2), newestMission), limit) << losses << " losses";
    }
}

TEST(RaceRules, APathOutsideTheOrderIsLeftToChance) {
    // Entries count paths from 1, so 3 means index 2. With three paths, 0 and 4 name none, place 3
    // is past the list, and mission 2 has no list.
    const RaceTuning tuning{.waypointMissionOrders = {{{3, 0, 4}}}};
    EXPECT_EQ(OrderedPath(tuning, 1, 0, 3), 2);
    for (const size_t place : {1, 2, 3}) EXPECT_FALSE(OrderedPath(tuning, 1, place, 3));
    EXPECT_FALSE(OrderedPath(tuning, 2, 0, 3));
}

TEST(RaceRules, TheRivalsDrawComesOnTopOfItsLimit) {
    EXPECT_FLOAT_EQ(RivalSpeedFactor({}, {}, 1, -5), 0.75f);
    EXPECT_FLOAT_EQ(RivalSpeedFactor({}, {}, 50, 5), 1.25f);
}

using ShippedContent = DataTest;

// Wins each mission once, and the Special level after every fifth race, with no upgrades and about half the bonuses
// that a careful drive earns; and buys the fastest car that gold and player level allow.
TEST_F(ShippedContent, EveryTimeLimitFitsACarThatThePlayerCanAffordByThen) {
    constexpr float TopSpeedShare = 0.9f;
    constexpr int TypicalRaceBonus = 6000;  // high speed, near misses and time left
    constexpr int TypicalSpecialGold = 10000;
    constexpr int RacesPerSpecial = 5;
    DialSpeed topSpeed = data().CurrentCar().maxSpeed();
    int races = 0;
    for (const LevelMissionData& mission : data().levelMissionData.listLevelMission) {
        const float metres = static_cast<float>(data().currentLevel().length) * data().gameConfig.aiManagerZBotSize;
        const float speed = topSpeed.metresPerSecond() * TopSpeedShare;
        // Zero relief: the limit must be fair to a player who has never lost.
        float limit = MissionTimeLimit(static_cast<float>(data().currentLevel().maxTime), 0, mission.id);
        // Each stage must be reached before its own bonus is added, because that bonus is only
        // earned there.
        for (const LevelMissionStage& stage : mission.listStage) {
            EXPECT_LT(stage.positionStage * 1000 / speed, limit) << mission.nameMission;
            limit += stage.timeBonus;
        }
        EXPECT_LT(metres / speed, limit) << mission.nameMission;

        data().ClaimEXP(metres / 10'000, SetUpRight());
        data().NextLevelMission(SetUpRight());
        PlayerModel& player = data().player;
        player.goldCollected.Edit(SetUpRight()) +=
            mission.valueRewardGold + static_cast<int>(metres * 0.4f) + TypicalRaceBonus;
        // The Special counts as a race too: it follows mission 5 as race 6, so the next one comes
        // after four more missions, at race 10.
        if (++races % RacesPerSpecial == 0) {
            ++races;
            data().NextLevelSpecial(SetUpRight());
            player.goldCollected.Edit(SetUpRight()) += TypicalSpecialGold;
        }
        data().ClaimLevelupReward();
        for (const CarModel& car : data().carData.listCars) {
            const int price = car.UnlockType == PRICE_TYPE::GOLD ? car.Price : 0;
            const bool byGold = price > 0 && price <= player.goldCollected && car.levelRequire <= player.playerLevel;
            // For a car unlocked by level, Price holds a level, and the player must be above it: 5
            // opens at level 6. No gold is taken.
            const bool byLevel = car.UnlockType == PRICE_TYPE::LEVEL && car.Price < player.playerLevel;
            // Each purchase raises the bar for the rest of the list, so one pass can buy several
            // cars, in list order.
            if (car.maxSpeed() <= topSpeed || !(byGold || byLevel)) continue;
            player.goldCollected.Edit(SetUpRight()) -= price;
            topSpeed = car.maxSpeed();
        }
    }
}

}  // namespace
}  // namespace nm
