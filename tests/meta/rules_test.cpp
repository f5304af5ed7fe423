/*
 * Checks the rules for the wheel, free gifts, events and quest texts as plain calls on small
 * hand-made models, with no game launched. Random draws come from a local generator that is handed
 * in, and results are read from return values or from the models that a call changed. Some wheel
 * tests are a sequence in which each check relies on the calls before it.
 */
#include <gmock/gmock.h>

#include "core/data/catalogues/car_data.h"
#include "core/data/catalogues/daily_quest_data.h"
#include "core/data/player_model.h"
#include "engine/base/random.h"
#include "meta/daily/quest_texts.h"
#include "meta/rules/events.h"
#include "meta/rules/free_gifts.h"
#include "meta/rules/wheel.h"

namespace nm {
namespace {

// Makes one sector per weight in the given order, so a drawn index can be looked up directly in
// the list of weights.
std::vector<RewardModel> Sectors(std::initializer_list<float> weights) {
    std::vector<RewardModel> sectors;
    for (const float weight : weights) sectors.emplace_back().probability = weight;
    return sectors;
}

TEST(WheelRules, DrawsFollowTheWeights) {
    // These weights add up to 50, the divisor used for the expected counts below. Changing one
    // means changing the other.
    const auto sectors = Sectors({13, 4, 0, 1.5f, 8.5f, 3, 18, 2});
    constexpr int Draws = 200'000;
    Random random{7};
    std::vector<int> counts(sectors.size());
    // The checked access throws if a draw ever falls outside the list.
    for (int i = 0; i < Draws; ++i) ++counts.at(DrawSector(sectors, random));

    for (size_t i = 0; i < sectors.size(); ++i) {
        const double expected = Draws * sectors[i].probability / 50;
        // The margin is four times the root of the expected count: a weight of 13 expects 52,000
        // draws, give or take about 912. A weight of 0 has a margin of 0, so that sector may not
        // be drawn even once.
        EXPECT_NEAR(counts[i], expected, 4 * std::sqrt(expected)) << "sector " << i;
    }
}

TEST(WheelRules, ARollOnABorderGoesToTheEarlierSector) {
    // The sectors end at 0, 1 and 2. A roll of exactly 1 belongs to the sector ending there, 1.001
    // to the next, and 2.001, past the total, still goes to the last one.
    const auto sectors = Sectors({0, 1, 1});
    for (auto [roll, sector] : {std::pair{0.f, 0}, {0.001f, 1}, {1.f, 1}, {1.001f, 2}, {2.001f, 2}})
        EXPECT_EQ(SectorAt(sectors, roll), sector) << roll;
}

TEST(WheelRules, ASpinEndsExactlyAndTheNextStartsThere) {
    WheelTurn turn;
    turn.Start(90);
    turn.Advance(2);
    // The wheel turns backwards by five whole turns and the 90 degrees asked for, 1890 in all; at
    // two seconds it is half way.
    EXPECT_FLOAT_EQ(turn.angle(), -945);
    turn.Advance(2.5f);
    EXPECT_FALSE(turn.turning());
    EXPECT_FLOAT_EQ(turn.angle(), -1890);
    turn.Start(0);
    // Starting again drops the whole turns: -1890 plus 1800 leaves -90, the same place on the
    // wheel.
    EXPECT_FLOAT_EQ(turn.angle(), -90);
}

TEST(WheelRules, OffersOnlyPartsThatTheCarLacksAndCanWear) {
    Random random;
    CarModel car;
    // Both lists have part 2 as their only locked one, so the draw has a single possible answer.
    // The spoiler draw still gives 0, since this car cannot wear any.
    car.listRims = car.listSpoilers = {{1, true}, {2, false}, {3, true}};
    car.canUseSpoiler = false;
    EXPECT_EQ(DrawLockedPart(car, GachaType::SPOILER, random), 0);
    EXPECT_EQ(DrawLockedPart(car, GachaType::RIM, random), 2);

    // Part 3 is already unlocked, so it is not fitted as a prize. Fitting part 2 also unlocks it,
    // which leaves nothing for the last draw.
    EXPECT_FALSE(FitWonPart(car, GachaType::RIM, 3));
    EXPECT_TRUE(FitWonPart(car, GachaType::RIM, 2));
    EXPECT_EQ(car.CurrentRimIndex, 2);
    EXPECT_EQ(DrawLockedPart(car, GachaType::RIM, random), 0);
}

TEST(WheelRules, APartsSectorWithNoPartLeftPaysTheWheelsDiamonds) {
    const GachaData wheel{.rewardGemUnlockAll = 30};
    const RewardModel offered{.type = GachaType::RIM, .value = 4};
    const RewardModel emptied{.type = GachaType::RIM, .value = 0};
    const RewardModel gold{.type = GachaType::GOLD, .value = 500};
    EXPECT_EQ(std::tuple(OffersPart(offered), PaidKind(offered), ShownValue(offered, wheel)),
              std::tuple(true, GachaType::RIM, 4));
    // A value of 0 in a parts sector means that no part is left, so both kind and amount change:
    // diamonds, and the wheel's 30.
    EXPECT_EQ(std::tuple(OffersPart(emptied), PaidKind(emptied), ShownValue(emptied, wheel)),
              std::tuple(false, GachaType::DIAMOND, 30));
    EXPECT_EQ(std::tuple(OffersPart(gold), PaidKind(gold), ShownValue(gold, wheel)),
              std::tuple(false, GachaType::GOLD, 500));
}

TEST(WheelRules, MilestonesOpenWithSpinsAndTheLastClaimStartsANewRound) {
    GachaData wheel;
    wheel.listTotalGacha = {{.ID = 1, .condition = 2}, {.ID = 2, .condition = 3}};
    PlayerModel player;
    for (int i = 0; i < 5; ++i) CountSpin(player, wheel);
    // Counting stops at the highest milestone, so five spins are kept as 3.
    EXPECT_EQ(player.spinUsed, 3);

    TotalRewardModel& first = wheel.listTotalGacha[0];
    TotalRewardModel& last = wheel.listTotalGacha[1];
    EXPECT_EQ(JudgeMilestone(last, 2), MilestoneClaim::TooEarly);
    EXPECT_EQ(JudgeMilestone(first, player.spinUsed), MilestoneClaim::Pay);
    ClaimMilestone(first, wheel, player);
    EXPECT_EQ(JudgeMilestone(first, player.spinUsed), MilestoneClaim::AlreadyClaimed);
    EXPECT_EQ(player.spinUsed, 3);

    ClaimMilestone(last, wheel, player);
    // With the last open milestone claimed, the spins go back to 0 and both claims are cleared
    // together; the earlier claim left the spins alone.
    EXPECT_EQ(player.spinUsed, 0);
    EXPECT_FALSE(first.isClaimed || last.isClaimed);
}

TEST(WheelRules, TheUpgradeLessonFollowsWhenTheGoldPaysBothAndPowerCanRise) {
    CarModel car;
    car.listUpgrades = {{.Name = "power", .CurrentLevel = 2, .MaxLevel = 3}};
    car.itemPricesList.upgradePrice = 800;
    car.itemPricesList.colorPrice = 1000;
    // The sum of the two prices, 1800, is not asked for: 999 is too little and 1000 is enough. At
    // level 3 of 3 no amount of gold helps.
    EXPECT_FALSE(LeadsToUpgradeLesson(car, 999));
    EXPECT_TRUE(LeadsToUpgradeLesson(car, 1000));
    car.listUpgrades[0].CurrentLevel = 3;
    EXPECT_FALSE(LeadsToUpgradeLesson(car, 5000));
}

TEST(FreeGifts, OpenOneAfterAnother) {
    using enum ClaimType;
    // The second argument is the gift whose turn it is: those before it are claimed, and those
    // after it are locked.
    for (auto [gift, status] : {std::pair{1, CLAIMED}, {2, CLAIMED}, {3, CANCLAIM}, {4, LOCK}})
        EXPECT_EQ(StatusOfFreeGift(gift, 3), status) << "gift " << gift;
}

TEST(EventRules, StepsFollowTheEventsStatus) {
    using enum ItemStatus;
    const auto ladder = [](EventStatus event) {
        std::vector<ItemStatus> rows;
        for (int step = 1; step <= 4; ++step) rows.push_back(StatusOfStep(step, 3, step == 1, event));
        return rows;
    };
    EXPECT_THAT(ladder(EventStatus::Coming), testing::Each(LOCK));
    EXPECT_THAT(ladder(EventStatus::Happening), testing::ElementsAre(CLAIMED, CANCLAIM, ACTIVE, LOCK));
    // The end of the event locks step 3, which was still under way, but step 2, reached and not
    // yet claimed, can still be claimed.
    EXPECT_THAT(ladder(EventStatus::Ended), testing::ElementsAre(CLAIMED, CANCLAIM, LOCK, LOCK));
}

TEST(QuestTexts, ProgressIsRoundedToEvenAndCapped) {
    // 7 of 5 is capped at the target. 0.25 lies exactly between two tenths and goes to the even
    // one, 0.2, while 2.46 simply rounds to 2.5.
    for (auto [progress, target, text] : {std::tuple{7.f, 5.f, "5/5"}, {0.25f, 1, "0.2/1"}, {2.46f, 5, "2.5/5"}}) {
        ItemDailyQuest quest;
        quest.CurrentValue = progress;
        quest.ValueRequest = target;
        EXPECT_EQ(QuestProgressText(quest), text);
    }
}

TEST(QuestTexts, FoundLettersAreAmber) {
    EXPECT_EQ(ColouredWord("GEAR", true, 3), "<color=#FFDF29>GEA</color><color=#FFFFFF>R</color>");
    // A number beyond the word's four letters colours none of them, and with the flag off the
    // whole word is amber whatever the number.
    EXPECT_EQ(ColouredWord("GEAR", true, 9), "<color=#FFFFFF>GEAR</color>");
    EXPECT_EQ(ColouredWord("GEAR", false, 1), "<color=#FFDF29>GEAR</color>");
}

}  // namespace
}  // namespace nm
