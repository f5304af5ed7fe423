#include <gtest/gtest.h>

#include <set>

#include "core/data/content/content_loader.h"
#include "core/data/player_model.h"
#include "core/data/race_figures.h"
#include "engine/base/random.h"
#include "menus/home/timed_rewards.h"
#include "menus/result/gift_draw.h"
#include "menus/result/result_sheet.h"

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
    const Case cases[]{
        {"first win", MissionRewards(Race, Rates, mission, false), {1400, 1400, 1360, 72, 1500, 70, 0, 3, 120}, 5802},
        {"replay", MissionRewards(Race, Rates, mission, true), {1400, 1400, 1360, 72, 200, 70, 0, 3, 30}, 4502},
        {"failed", FailedMissionRewards(Race, Rates), {1400, 0, 1360, 72, 0, 70, 0, 3, 20}, 2902},
        {"challenge 3", ChallengeRewards(Race, Rates, 3), {1000, 1400, 1360, 72, 1000, 0, 0, 0, 150}, 4832},
        {"challenge 4", ChallengeRewards(Race, Rates, 4), {1000, 1400, 1360, 72, 2000, 0, 0, 0, 150}, 5832},
        {"special", SpecialRewards(Race, Rates), {1000, 3500, 1360, 72, 0, 0, 0, 3, 100}, 5932},
        {"endless", EndlessRewards(Race, Rates), {1234, 70, 1360, 72, 0, 0, 0, 3, 20}, 2736},
        {"dual won", DualRewards(Race, Rates, true, 7, 5000), {1000, 0, 1360, 72, 3000, 0, 10'000, 0, 150}, 15'432},
        {"dual lost", DualRewards(Race, Rates, false, 7, 5000), {1000, 0, 1360, 72, 0, 0, 0, 0, 50}, 2432},
    };
    for (const auto& [name, paid, expected, total] : cases) {
        EXPECT_EQ(paid, expected) << name;
        EXPECT_EQ(paid.totalGold(), total) << name;
    }
}

TEST(RaceRewards, HalvesRoundToEven) {
    for (auto [seconds, gold] : {std::pair{0.4f, 0}, {2.5f, 36}, {3.5f, 72}}) {
        EXPECT_EQ(HighSpeedGold(seconds), gold) << seconds << " s";
    }
    for (auto [kilometres, gold] : {std::pair{1.2345f, 492}, {0.125f, 48}}) {
        EXPECT_EQ(SpecialRewards({.distance = kilometres}, {}).distance, gold) << kilometres << " km";
    }
}

TEST(ResultSheet, EachModeHasItsOwnWords) {
    const auto words = [](const ResultSheet& s) {
        return s.title + "|" + s.header.caption + " " + s.header.value + "|" + s.prizeCaption + "|" + s.distance + "|" +
               (s.showsBet ? "bet" : s.time.caption + " " + s.time.value) + (s.offersReplay ? "|replay" : "");
    };
    const std::pair<ResultSheet, const char*> cases[]{
        {ResultSheet::Mission(Race, {}, true),
         "MISSION FAIL!|TIME REMAINING 00:14|MISSION|02.00km|TIME REMAINING 00:14|replay"},
        {ResultSheet::Challenge(Race, {}, ChallengeType::HighRisk, 12),
         "CHALLENGE COMPLETED!|HIGHRISK 12|CHALLENGE|02.00km|TIME 00:14"},
        {ResultSheet::Special(Race, {}), "MISSION COMPLETED!|TIME REMAINING 00:00|GEM|02.00km|GOLD COLLECTED 7"},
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
    player.currentLevel = 8;

    struct Case {
        double minutes;
        int gold;
        bool nitro;
    };
    for (const auto [minutes, gold, nitro] :
         {Case{-600, 0, false}, {0.9, 0, false}, {119.99, 1309, false}, {120, 1320, true}, {5000, 7920, true}}) {
        const DateTime now = claimed + TimeSpan::FromMinutes(minutes);
        EXPECT_EQ(IdleIncome::GoldAccrued(player, now), gold) << minutes;
        EXPECT_EQ(FreeNitro::CanClaim(player, now), nitro) << minutes;
    }
}

TEST(GiftDraw, GivesEachPartThatTheCarCanWearOnceAndThenNitro) {
    Catalogues catalogues = LoadCatalogues();
    Random random;
    for (const bool canUseTire : {true, false}) {
        CarModel car = catalogues.carData.listCars.front();
        car.canUseTire = canUseTire;
        car.canUseSpoiler = true;
        const auto locked = [](const auto& parts) { return std::ranges::count(parts, false, &ItemSaveBase::Unlock); };
        const auto toWin = locked(car.listPlates) + locked(car.listSpoilers) +
                           (canUseTire ? locked(car.listTires) + locked(car.listRims) : 0);

        std::set<std::pair<GiftBoxType, int>> won;
        for (int box = 0; box < toWin; ++box) {
            const Gift gift = DrawGift(car, random);
            FitGift(gift, car, catalogues);
            won.emplace(gift.type, gift.partID);
            if (gift.type != GiftBoxType::Spoiler) continue;
            EXPECT_EQ(car.CurrentSpoilerIndex, gift.partID);
        }
        EXPECT_EQ(std::ssize(won), toWin);
        EXPECT_FALSE(won.contains({GiftBoxType::Nitro, 0}));
        EXPECT_EQ(DrawGift(car, random).type, GiftBoxType::Nitro);
    }
}

}  // namespace
}  // namespace nm
