/*
 * Checks the gold, gems and experience a finished race pays in each mode, then the rounding, the
 * ad's tripling and the stake of a dual. One fixed set of race figures goes through every mode's
 * function, so differing lines come from the mode and its extra arguments alone. The later tests
 * call the smaller rules directly with edge values.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/data/catalogues/progression_data.h"
#include "core/data/game_enums.h"
#include "core/data/player_model.h"
#include "core/data/race_figures.h"
#include "core/data/rules/race_rewards.h"
#include "support/set_up.h"

namespace nm {
namespace {

constexpr RaceFigures Race{.goldCollected = 70,
                           .diamondCollected = 3,
                           .timeHighSpeed = 3.5f,
                           .distance = 2,
                           .timeRemain = 14.9f,
                           .point = 17.5f,
                           .reward = 1234.5f};

TEST(RaceRewards, EveryModePaysItsOwnLines) {
    constexpr RewardRates Rates{.incomeBooster = 25, .carIncome = 50, .pointsFactor = 2};
    LevelMissionData mission;
    mission.valueRewardGold = 1500;
    mission.valueRewardGoldReplay = 200;

    struct Case {
        const char* name;
        RaceRewards paid;
        RaceRewards expected;  // distance, time, points, high speed, prize, picked up, bet; gems, experience
        int total;
    };
    // The total is the sum of the first seven numbers; gems and experience stay out of it. For the
    // first win that is 1400 + 1400 + 1360 + 72 + 1500 + 70 + 0 = 5802. A won dual pays back twice
    // its stake of 5000.
    const Case cases[]{
        {"first win", MissionRewards(Race, Rates, mission, false), {1400, 1400, 1360, 72, 1500, 70, 0, 3, 120}, 5802},
        {"replay", MissionRewards(Race, Rates, mission, true), {1400, 1400, 1360, 72, 200, 70, 0, 3, 30}, 4502},
        {"failed", FailedMissionRewards(Race, Rates), {1400, 0, 1360, 72, 0, 70, 0, 3, 20}, 2902},
        {"challenge 3", ChallengeRewards(Race, Rates, 3), {1000, 1400, 1360, 72, 1000, 0, 0, 0, 150}, 4832},
        {"challenge 4", ChallengeRewards(Race, Rates, 4), {1000, 1400, 1360, 72, 2000, 0, 0, 0, 150}, 5832},
        {"special", SpecialRewards(Race, Rates), {1000, 3500, 1360, 72, 0, 0, 0, 3, 100}, 5932},
        {"endless", EndlessRewards(Race, Rates), {1234, 70, 1360, 72, 0, 0, 0, 3, 100}, 2736},
        {"dual won",
         DualRewards(Race, Rates, DualEnd::Won, 7, 5000),
         {1000, 0, 1360, 72, 3000, 0, 10'000, 0, 150},
         15'432},
        {"dual lost",
         DualRewards(Race, Rates, DualEnd::LostAtTheLine, 7, 5000),
         {1000, 0, 1360, 72, 0, 0, 0, 0, 50},
         2432},
        {"dual given up",
         DualRewards(Race, Rates, DualEnd::GivenUp, 7, 5000),
         {1000, 0, 1360, 72, 0, 0, 0, 0, 0},
         2432},
    };
    for (const auto& [name, paid, expected, total] : cases) {
        EXPECT_EQ(paid, expected) << name;
        EXPECT_EQ(paid.totalGold(), total) << name;
    }
}

// Seconds become whole before they are paid at 18 gold each: 2.5 goes to 2 and pays 36, 3.5 goes
// to 4 and pays 72. Kilometres keep two decimals at 400 gold each, so 0.125 counts as 0.12 and
// pays 48.
TEST(RaceRewards, HalvesRoundToEven) {
    for (auto [seconds, gold] : {std::pair{0.4f, 0}, {2.5f, 36}, {3.5f, 72}}) {
        EXPECT_EQ(HighSpeedGold(seconds), gold) << seconds << " s";
    }
    for (auto [kilometres, gold] : {std::pair{1.2345f, 492}, {0.125f, 48}}) {
        EXPECT_EQ(SpecialRewards({.distance = kilometres}, {}).distance, gold) << kilometres << " km";
    }
}

TEST(RaceRewards, TheAdTriplesTheBookedGoldWithoutOverflowing) {
    // Three times 1,000,000,000 does not fit an int, so the result stops at 2,147,483,647.
    for (auto [booked, paid] : {std::pair{0, 0}, {1000, 3000}, {1'000'000'000, 2'147'483'647}}) {
        EXPECT_EQ(TripledGold(booked), paid) << booked << " booked";
    }
}

TEST(RaceRewards, OnlyADualAsksForAStakeAndTheGoldMustCoverIt) {
    EXPECT_EQ(StakeOf(ModeOption::Dual, 500), 500);
    EXPECT_EQ(StakeOf(ModeOption::Mission, 500), 0);
    PlayerModel player;
    // Gold equal to the stake is enough, but a balance of -1 fails even a stake of 0.
    for (auto [gold, stake, staked] : {std::tuple{499, 500, false}, {500, 500, true}, {0, 0, true}, {-1, 0, false}}) {
        player.goldCollected.Set(gold, SetUpRight());
        EXPECT_EQ(CanStake(player, stake), staked) << gold << " gold, " << stake << " staked";
    }
}

}  // namespace
}  // namespace nm
