/*
 * Checks the rules that work on the catalogues and the player's record without a running game: car
 * statistics, unlocks, streaks, experience, daily quests, logins and event dates. Each test builds
 * small models by hand, calls a rule and looks at the model or the returned value. Times are
 * passed in as arguments, so the date tests do not depend on the clock.
 */
#include <gmock/gmock.h>

#include "core/data/catalogues/catalogues.h"
#include "core/data/catalogues/custom_data.h"
#include "core/data/player_model.h"
#include "core/data/rules/daily_login.h"
#include "core/data/rules/event_window.h"
#include "core/data/rules/experience.h"
#include "core/data/rules/quest_draw.h"
#include "core/data/rules/unlocks.h"
#include "engine/base/random.h"
#include "support/set_up.h"

namespace nm {
namespace {

TEST(CarModel, StatisticsFollowUpgradesAndBonuses) {
    CarModel car;
    car.listUpgrades = {{.Name = "power", .CurrentLevel = 3, .MaxLevel = 5, .ValueBase = 40, .ValueUpgrade = 0.8f}};
    car.carExtraPowerList.UpdateValue(ExtraPowerType::Power, 5);
    car.maxSpeedConfig = 300;
    EXPECT_FLOAT_EQ(car.power(), 44.52f);
    EXPECT_EQ(car.maxSpeed().value, 300);
    car.canChangeMaxSpeed = true;
    EXPECT_FLOAT_EQ(car.maxSpeed().value, 231.504f);

    // Four upgrades from level 3 stop at MaxLevel 5, giving (40 + 5 * 0.8) * 1.05 = 46.2.
    for (int i = 0; i < 4; ++i) car.ProcessUpgradeItem("power");
    EXPECT_FLOAT_EQ(car.power(), 46.2f);
    EXPECT_EQ(car.listUpgrades[0].CurrentLevel, 5);
}

// ForceData() numbers the entries from 1, so GetCar(20) finds the twentieth car and the rim at
// index 3 is called "Rim 4". The mission pairs sit on both sides of a step in the reward, as 3 and
// 4 or 26 and 27 do.
TEST(Catalogues, AuthoringFillsNumberTheEntriesAndDeriveTheirValues) {
    CarModel stock;
    stock.Speedscale = 100;
    CarData cars{.speedBase = 260, .listCars = std::vector(21, stock)};
    cars.ForceData();
    EXPECT_EQ(cars.GetCar(20)->power(), 50);
    EXPECT_TRUE(cars.GetCar(20)->canChangeMaxSpeed);
    EXPECT_FALSE(cars.GetCar(21)->canChangeMaxSpeed);

    RimData rims{{.powerBase = 3}, std::vector<RimModel>(4)};
    rims.ForceData();
    EXPECT_EQ(rims.listRims[3].Name, "Rim 4");
    EXPECT_EQ(rims.listRims[3].extraPower, 10.5f);

    LevelMissionDatas missions{std::vector<LevelMissionData>(35)};
    missions.ForceData();
    for (const auto& [mission, gold] : {std::pair{3, 500}, {4, 1000}, {26, 2500}, {27, 3000}, {35, 4000}})
        EXPECT_EQ(missions.listLevelMission[mission - 1].valueRewardGold, gold) << mission;
}

// Item 2 is unlocked in the catalogue but absent from the save. Had it stayed unlocked,
// FirstUnlock() could answer 2; the expected 4 is also not the first in list order, which is 7.
TEST(CustomData, ItemsMissingFromTheSaveEndUpLocked) {
    CustomData list{.listItems = {{.ID = 7}, {.ID = 4}, {.ID = 2, .Unlock = true}}};
    list.UpdateFromSaveData({{.ID = 7, .Unlock = true, .Ads = 3}, {.ID = 4, .Unlock = true}});
    EXPECT_EQ(list.FirstUnlock(), 4);
    EXPECT_EQ(list.GetCustom(7)->CurrentAds, 3);
    EXPECT_EQ(list.GetCustom(9), nullptr);
}

TEST(UserPlayResult, OneStreakEndsTheOtherAndPointsKeepTheirSign) {
    UserPlayResult result;
    result.SetLoseStreak(4, SetUpRight());
    // Setting a win streak of 0 leaves the losing streak alone, so the level point is still -4.
    // Only the streak of 3 below ends it.
    result.SetWinStreak(0, SetUpRight());
    EXPECT_EQ(result.levelPoint(), -4);
    result.SetWinStreak(3, SetUpRight());
    EXPECT_EQ(result.levelPoint(), 3);
    // A win point must stay above zero and a lose point below it, so -0.5 becomes 0.1 and 0
    // becomes -1.
    result.SetWinPoint(-0.5f);
    result.SetLosePoint(0);
    EXPECT_EQ(result.winPoint(), 0.1f);
    EXPECT_EQ(result.losePoint(), -1);
}

// The player's level is left unset, which is what makes it count as missing. At mission 1 nothing
// has been won yet, so the 0.25 experience is kept; the later missions replace it. The table has
// six entries, yet mission 100 must still reach level 21.
TEST(Experience, AMissingPlayerLevelIsRebuiltFromTheMissionsWon) {
    const PlayerExpData table{std::vector<PlayerLevelCondition>(6, {.condition = 0.5f})};
    const std::tuple<int, int, float> cases[] = {{1, 1, 0.25f}, {5, 5, 2},   {8, 8, 0},   {10, 9, 1},
                                                 {11, 10, 0},   {20, 12, 2}, {50, 16, 6}, {100, 21, 1}};
    for (const auto& [mission, level, experience] : cases) {
        PlayerModel player;
        player.currentLevel.Set(mission, SetUpRight());
        player.currentExp.Set(0.25f, SetUpRight());
        RebuildPlayerLevel(player, table, SetUpRight());
        EXPECT_EQ(player.playerLevel, level) << mission;
        EXPECT_EQ(player.currentExp, experience) << mission;
    }
}

TEST(DailyQuests, RewardsChangeAtTheEdgesOfTheirBands) {
    using enum DAILYQUESTREWARD_TYPE;
    // The rolls 30 and 31, and 85 and 86, are the last of one band and the first of the next.
    const std::pair<int, QuestReward> wordHunt[] = {
        {30, {NITRO, 3}}, {31, {GEM, 50}}, {85, {GOLD, 50'000}}, {86, {SPIN, 5}}, {96, {GOLD, 200'000}}};
    for (const auto& [roll, reward] : wordHunt) EXPECT_EQ(WordHuntReward(roll), reward) << roll;
    Random random;
    // The third argument multiplies the gold, 800 * 3 = 2400, but 0 still pays the plain 800.
    EXPECT_EQ(OrdinaryQuestReward(50, 4, 0, random), (QuestReward{GOLD, 800}));
    EXPECT_EQ(OrdinaryQuestReward(50, 4, 3, random), (QuestReward{GOLD, 2400}));
    EXPECT_EQ(OrdinaryQuestReward(51, 4, 3, random).type, GEM);
    EXPECT_EQ(OrdinaryQuestReward(81, 4, 3, random), (QuestReward{NITRO, 1}));
}

// Nitro adds up and stops at the requested 2 after three calls. Distance keeps the latest value,
// since three times 4.94 would otherwise pass 5. The second quest is far enough along but not
// selected, so it cannot be claimed.
TEST(DailyQuests, ProgressAddsUpOrIsReplacedByKind) {
    using enum DAILYQUEST_TYPE;
    DailyQuestData quests{{{.Type = NITRO, .ValueRequest = 2, .IsSelect = true},
                           {.Type = DISTANCE, .ValueRequest = 1},
                           {.Type = DISTANCE, .ValueRequest = 5, .IsSelect = true}}};
    for (int i = 0; i < 3; ++i) {
        quests.OnChangeValue(NITRO, 1);
        quests.OnChangeValue(DISTANCE, 4.94f);
    }
    EXPECT_EQ(quests.listDailyQuests[0].CurrentValue, 2);
    EXPECT_TRUE(quests.listDailyQuests[0].CanClaim);
    EXPECT_FALSE(quests.listDailyQuests[1].CanClaim);
    EXPECT_FALSE(quests.listDailyQuests[2].CanClaim);
    // Progress counts to one decimal: 4.96 reaches 5.0, while 4.94 above stayed at 4.9.
    quests.OnChangeValue(DISTANCE, 4.96f);
    EXPECT_TRUE(quests.listDailyQuests[2].CanClaim);
}

TEST(DailyQuests, ANewSetIsDueASecondBeforeMidnightAndBookedForTheComingDay) {
    PlayerModel player;
    const DateTime day = player.lastResetDailyQuest = DateTime::FromDate(2027, 1, 5);
    const DateTime midnight = DateTime::FromDate(2027, 1, 6);
    EXPECT_EQ(NextQuestReset(player), midnight);

    // Booking 1.5 seconds early is refused; from QuestResetLead before midnight it succeeds and
    // moves the stored day on to the coming one, so the same midnight is not booked twice.
    EXPECT_FALSE(BookQuestReset(player, midnight - TimeSpan::FromSeconds(1.5)));
    EXPECT_TRUE(BookQuestReset(player, midnight - QuestResetLead));
    EXPECT_EQ(player.lastResetDailyQuest, midnight);

    player.lastResetDailyQuest = day;
    CatchUpQuestReset(player, day + TimeSpan::FromHours(23));
    EXPECT_EQ(player.lastResetDailyQuest, day);
    // Catching up drops the time of day: three and a half days after 5 January is noon on the 8th,
    // stored as the 8th.
    CatchUpQuestReset(player, day + TimeSpan::FromDays(3.5));
    EXPECT_EQ(player.lastResetDailyQuest, DateTime::FromDate(2027, 1, 8));
}

TEST(DailyLogin, ADayTakenWaitsForTheNextUtcDay) {
    PlayerModel player;
    player.dayLogin = 2;
    player.canClaimDailyReward = true;
    // At 23.9 hours the next login day is six minutes away, not a full day after the claim.
    const DateTime evening = DateTime::FromDate(2027, 1, 5) + TimeSpan::FromHours(23.9);
    TakeLoginDay(player, evening);
    EXPECT_EQ(std::tuple(player.dayLogin, player.canClaimDailyReward), std::tuple(3, false));
    EXPECT_EQ(NextLoginDay(player), DateTime::FromDate(2027, 1, 6));
}

// Editions start seven days apart even when they last only five. Day 100 lies 14 whole weeks after
// the start, so the edition is 3 + 14 = 17, begun on day 98. In a gap, and before the first start,
// the window returned lies ahead of now.
TEST(EventWindow, EditionsFollowOneAnotherAndAGapWaitsForTheNext) {
    const DateTime first = DateTime::FromDate(2027, 1, 4);
    const auto day = [&](double days) { return first + TimeSpan::FromDays(days); };
    const EventSchedule weekly{.firstEdition = 3, .firstStart = first};
    const EventSchedule withGap{.firstEdition = 1, .firstStart = first, .length = TimeSpan::FromDays(5)};
    struct Case {
        const EventSchedule& schedule;
        double now;
        int edition;
        double start;
    };
    for (const auto& [schedule, now, edition, start] : {Case{weekly, -2, 3, 0},
                                                        {weekly, 0, 3, 0},
                                                        {weekly, 6.99, 3, 0},
                                                        {weekly, 7, 4, 7},
                                                        {weekly, 100, 17, 98},
                                                        {withGap, 4.99, 1, 0},
                                                        {withGap, 5, 2, 7},
                                                        {withGap, 7.5, 2, 7}}) {
        const EventWindow window = EventWindowAt(schedule, day(now));
        EXPECT_EQ(window.edition, edition) << now;
        EXPECT_EQ(window.start, day(start)) << now;
        EXPECT_EQ(window.end, window.start + schedule.length) << now;
    }
}

// The price must be strictly below the level: level 2 does not earn the car priced 2. At level 5
// both locked level cars qualify and list order decides for car 3. Owned cars and those sold for
// gold are passed over.
TEST(Unlocks, TheFirstLockedCarPricedBelowThePlayerLevelIsEarned) {
    CarData cars;
    const auto add = [&cars](int id, PRICE_TYPE type, int price, bool owned) {
        CarModel& car = cars.listCars.emplace_back();
        std::tie(car.ID, car.UnlockType, car.Price, car.Unlock) = std::tuple(id, type, price, owned);
    };
    add(1, PRICE_TYPE::LEVEL, 0, true);
    add(2, PRICE_TYPE::GOLD, 100, false);
    add(3, PRICE_TYPE::LEVEL, 4, false);
    add(4, PRICE_TYPE::LEVEL, 2, false);
    EXPECT_EQ(FirstCarEarnedBy(3, cars)->ID, 4);
    EXPECT_EQ(FirstCarEarnedBy(5, cars)->ID, 3);
    EXPECT_EQ(FirstCarEarnedBy(2, cars), nullptr);
}

TEST(Unlocks, ARentedCarGoesBackAfterItsRacesAndAnOwnedOneNever) {
    CarModel rented;
    RentCar(rented, 2);
    EXPECT_FALSE(EndRentedRace(rented));
    EXPECT_TRUE(EndRentedRace(rented));
    EXPECT_EQ(std::tuple(rented.Rented, rented.CurrentRent), std::tuple(false, 0));
    EXPECT_FALSE(EndRentedRace(rented));

    // Buying a car during its rent ends the counting, so the last rented race neither returns it
    // nor lowers CurrentRent.
    CarModel bought;
    RentCar(bought, 1);
    bought.Unlock = true;
    EXPECT_FALSE(EndRentedRace(bought));
    EXPECT_EQ(bought.CurrentRent, 1);
}

}  // namespace
}  // namespace nm
