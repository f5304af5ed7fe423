/*
 * Checks the rules behind the garage's prices and booster bars on hand-made models, with no scene.
 * The car test runs one player through a table of price types; the others pin the gold limit and
 * the formatted booster figures.
 */
#include "garage/rules/prices.h"

#include <gtest/gtest.h>

#include "core/data/catalogues/car_data.h"
#include "core/data/catalogues/item_upgrade_data.h"
#include "core/data/player_model.h"
#include "garage/boosters/booster_figures.h"
#include "support/set_up.h"

namespace nm {
namespace {

TEST(GaragePrices, EachPriceTypeHasItsOwnConditionAndWords) {
    using enum CarVerdict::Kind;
    struct Case {
        PRICE_TYPE type;
        int price, levelRequire;
        CarVerdict::Kind kind;
        const char *refusal, *label;
    };
    const char* tooLow = "Your level is not enough for Unlock this car!";
    PlayerModel player;
    player.playerLevel.Set(5, SetUpRight());
    player.goldCollected.Set(1000, SetUpRight());
    player.diamondCollected.Set(10, SetUpRight());

    // Level is judged before money: at level 5 with 1000 gold, a car for 1001 that needs level 6
    // is refused, not called short. For LEVEL the price is the last level that is not enough, so 4
    // lets this player buy and is worded as 5.
    for (const Case& c : std::initializer_list<Case>{
             {PRICE_TYPE::GOLD, 1000, 5, Buy, "", ""},
             {PRICE_TYPE::GOLD, 1001, 5, ShortOfMoney, "", ""},
             {PRICE_TYPE::GOLD, 1001, 6, Refuse, tooLow, ""},
             {PRICE_TYPE::GEM, 10, 0, Buy, "", ""},
             {PRICE_TYPE::GEM, 11, 0, ShortOfMoney, "", ""},
             {PRICE_TYPE::GEM, 10, 6, Refuse, tooLow, ""},
             {PRICE_TYPE::LEVEL, 4, 0, Buy, "", "LEVEL UNLOCK 5"},
             {PRICE_TYPE::LEVEL, 5, 0, Refuse, "REACH LEVEL 6 TO UNLOCK", "LEVEL UNLOCK 6"},
             {PRICE_TYPE::ADS, 3, 0, WatchAd, "", "0/3"},
             {PRICE_TYPE::DAILY, 7, 0, Refuse, "CLAIM THIS CAR AT DAY 7!", "UNLOCK AT DAY 7"},
             {PRICE_TYPE::EVENTS, 0, 0, Refuse, "Event is unavailable!", "CLAIM IN EVENT"},
             {PRICE_TYPE::NONE, 0, 0, Nothing, "", ""},
         }) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", price " << c.price);
        CarModel car;
        car.UnlockType = c.type;
        car.Price = c.price;
        car.levelRequire = c.levelRequire;
        EXPECT_EQ(JudgeCarPurchase(car, player).kind, c.kind);
        EXPECT_EQ(JudgeCarPurchase(car, player).refusal, c.refusal);
        EXPECT_EQ(CarPriceLabel(car), c.label);
        // Once owned, a car of whatever type has nothing left to buy.
        car.Unlock = true;
        EXPECT_EQ(JudgeCarPurchase(car, player).kind, Nothing);
    }
}

TEST(GaragePrices, ABoosterLevelCostsItsWholePriceInGold) {
    PlayerModel player;
    player.goldCollected.Set(1000, SetUpRight());
    // Prices can have fractions: cutting 1000.5 down to 1000 before comparing would wrongly let it
    // through.
    for (auto [price, affordable] : {std::pair{999.5f, true}, {1000.f, true}, {1000.5f, false}}) {
        EXPECT_EQ(CanAffordBoosterLevel(player, price), affordable) << price;
    }
}

TEST(BoosterFigures, DurationsAreSecondsAndIncomeCountsFromAHundredPercent) {
    ItemUpgradeModel booster;
    booster.Type = UPGRADE_TYPE::SHIELD;
    booster.ValueBase = 5;
    // A bar's full length is the base plus the value of every level: 5 + 2.5 + 2.5 = 10 s, so 5 s
    // fills 0.5 and the next 7.5 s fills 0.75.
    booster.listLevelUpgrade = {{.ID = 1, .Value = 2.5f}, {.ID = 2, .Value = 2.5f}};
    BoosterFigures figures = FiguresOf(booster);
    EXPECT_EQ(figures.current + " to " + figures.upgrade, "5.00 s to 7.50 s");
    EXPECT_EQ(figures.fill, 0.5f);
    EXPECT_EQ(figures.fillUpgrade, 0.75f);

    booster.Type = UPGRADE_TYPE::INCOME;
    // Income is shown on top of 100, so the same two levels end at 105 and the bar starts at 100 /
    // 105.
    booster.ValueBase = 0;
    figures = FiguresOf(booster);
    EXPECT_EQ(figures.current + " to " + figures.upgrade, "100 % to 102.5 %");
    EXPECT_FLOAT_EQ(figures.fill, 100.f / 105);
}

}  // namespace
}  // namespace nm
