/*
 * Drives the data manager through the progress of a player: choosing cars and levels, earning
 * experience, winning missions and event steps, and drawing quests and boosters. Tests put the
 * player or a table into a chosen state, call the manager and read the result back from it. Some
 * shrink or replace a table first, so that its end comes within reach. Where a result has to
 * outlive the session, RestartAndLoad comes between the change and the check, and data() is asked
 * again afterwards.
 */
#include <algorithm>
#include <set>

#include "core/data/rules/experience.h"
#include "support/data_test.h"
#include "support/set_up.h"

namespace nm {
namespace {

using testing::HasSubstr;
using Manager = DataTest;

TEST_F(Manager, TheSelectedCarStaysWithinTheCatalogueAndGetsItsPartsBonuses) {
    // The catalogue has 24 cars with ids from 1, so 24 is kept while 0 and 25 both fall back to
    // car 1.
    for (const auto& [asked, stored] : {std::pair{3, 3}, {0, 1}, {24, 24}, {25, 1}}) {
        data().SetCurrentCarIndex(asked);
        EXPECT_EQ(data().currentCarIndex(), stored);
    }
    CarModel& car = *data().carData.GetCar(3);
    car.CurrentRimIndex = car.CurrentTireIndex = 3;
    // With no power type on the tyres, only the 5 in the second field is left to expect.
    data().tireData.powerType = ExtraPowerType::None;
    data().SetCurrentCar(&car);
    EXPECT_THAT(data().CurrentCar().carExtraPowerList, testing::FieldsAre(0, 5, 0, 0));
}

TEST_F(Manager, RivalsDriveCarsThatSuitTheirRace) {
    // Leaves car 7 as the only candidate, which makes the pick predictable.
    for (CarModel& car : data().carData.listCars) car.CarGhost = car.ID == 7;
    data().PickNewCarAiModel();
    EXPECT_EQ(data().currentAICar->ID, 7);
    data().PickNewCarAiModelForEvent();
    EXPECT_EQ(data().currentAICarEvent->UnlockType, PRICE_TYPE::EVENTS);
    // Without an event car of its own, the manager gives the last car of the catalogue.
    data().SetCurrentCarEvent(nullptr);
    EXPECT_EQ(data().currentCarEvent(), &data().carData.listCars.back());
}

TEST_F(Manager, LevelsPastTheEndOfATableStartOver) {
    PlayerModel& player = data().player;
    data().levelDatas.resize(20);
    // Missions count from 1, so mission 20 uses the last row, 19. Past the end the rows do not
    // simply begin again at the top: mission 21 lands on row 11, and 30 on row 0.
    for (const auto& [mission, row] : {std::pair{0, 0}, {20, 19}, {21, 11}, {30, 0}}) {
        data().SetCurrentMissionIndex(mission);
        EXPECT_EQ(data().currentLevel().index, row) << mission;
    }
    data().specialLevelDatasList.resize(3);
    // One row lasts for ten wins: 9 still uses row 0 and 10 moves to row 1. With three rows, 20
    // wins are already back at row 0.
    for (const auto& [wins, row] : {std::pair{0, 0}, {9, 0}, {10, 1}, {20, 0}}) {
        player.completeCount.Set(wins, SetUpRight());
        EXPECT_EQ(&data().currentLevelSpec(), &data().specialLevelDatasList[row]) << wins;
    }
    data().dualLevelDatas.resize(4);
    // Level 6 is index 5, which wraps round four rows to row 1. Zero and negative levels use row
    // 0.
    for (const auto& [level, row] : {std::pair{0, 0}, {4, 3}, {6, 1}, {-5, 0}}) {
        player.currentLevelDual.Set(level, SetUpRight());
        EXPECT_EQ(data().currentLevelDual().index, row) << level;
    }
    // The list has 60 words, so 63 wraps to index 3.
    player.currentWordID = 63;
    EXPECT_EQ(data().currentWordData(), data().wordDataList[3]);
    // Even an empty table must yield a row, here one with a point value of 1000.
    data().challengeLevelDatas.clear();
    EXPECT_EQ(data().currentChallengeLevel().point, 1000);
}

TEST_F(Manager, UnlockAllOpensEveryCar) {
    data().UnlockAll();
    EXPECT_TRUE(std::ranges::all_of(data().carData.listCars, &CarModel::Unlock));
}

TEST_F(Manager, TheStartUpAdIsDrawnForOnlyAfterTheFirstRunScreens) {
    // One below the drawn percentage is a value that fails the draw. The result is still true
    // until both first-run choices are made, then false; at exactly the drawn percentage the draw
    // passes.
    data().remoteConfig.ShowRemoveAds = data().percent() - 1;
    EXPECT_TRUE(data().LoadAdsOpen());
    data().player.chooseLang = data().player.chooseAge = true;
    EXPECT_FALSE(data().LoadAdsOpen());
    data().remoteConfig.ShowRemoveAds = data().percent();
    EXPECT_TRUE(data().LoadAdsOpen());
}

TEST_F(Manager, ExperienceIsRoundedAndCanPassSeveralLevels) {
    const PlayerModel& player = data().player;
    data().playerExpData.playerLevelConditions.assign(3, {.condition = 1});
    // Ten times 0.1f adds up to slightly more than 1 in float. Only with rounding does the
    // level-up leave exactly 0.
    for (int i = 0; i < 10; ++i) data().ClaimEXP(0.1f, SetUpRight());
    EXPECT_EQ(player.playerLevel, 2);
    EXPECT_EQ(player.currentExp, 0);
    // Levels 2 and 3 cost 1 each, so 2.5 leads to level 4 with 0.5 left. The table has just three
    // rows, and the target of 1.5 shows that costs go on rising after it.
    data().ClaimEXP(2.5f, SetUpRight());
    EXPECT_EQ(player.playerLevel, 4);
    EXPECT_EQ(player.currentExp, 0.5f);
    EXPECT_EQ(data().targetExp(), 1.5f);

    data().ClaimLevelupReward();
    data().ClaimLevelupReward();
    // Three level-ups are paid once each, although two were gained in one go and the reward is
    // claimed twice.
    EXPECT_EQ(player.goldCollected, 1500 + 2000 + 2500);
    EXPECT_EQ(player.diamondCollected, 4);
}

// Beyond it the next load would take the level back, and its reward could be paid again.
TEST_F(Manager, TheLevelStopsAtItsCapWithNoRewardPastIt) {
    PlayerModel& player = data().player;
    data().playerExpData.playerLevelConditions.assign(3, {.condition = 1});
    // Starts one level below the cap, so that the largest gain of experience would run far past
    // it.
    player.playerLevel.Set(MaxPlayerLevel - 1, SetUpRight());
    data().ClaimEXP(MaxExperience, SetUpRight());
    EXPECT_EQ(player.playerLevel, MaxPlayerLevel);
    // At the cap the experience is held at the target and the surplus is dropped.
    EXPECT_EQ(player.currentExp, data().targetExp());
    EXPECT_EQ(data().currentDiamondReward, MaxPlayerLevel);
    EXPECT_EQ(data().currentGoldReward, LevelUpGold(MaxPlayerLevel));
    data().ClaimLevelupReward();
    data().ClaimEXP(1, SetUpRight());
    // Once the reward is claimed, more experience must neither raise the level nor set up another
    // reward.
    EXPECT_EQ(std::tuple(player.playerLevel, data().currentGoldReward, data().currentDiamondReward),
              std::tuple(MaxPlayerLevel, 0, 0));
}

TEST_F(Manager, OnlyTheNewestMissionAdvancesAndTheLastIsReplayed) {
    struct Case {
        int newest, played, newestAfter, next;
        float experience;
    };
    PlayerModel& player = data().player;
    // Reaching a new level would take experience off the counter. The cases expect the full gain
    // to remain, so the target at this level has to be above 1.
    player.playerLevel.Set(20, SetUpRight());
    // Replaying 3 while 7 is newest leads on to 4 and earns 0.1; winning 7 itself opens 8 and
    // earns 1. Winning 50, the last, moves the newest to 51, one past the end, while the mission
    // to play stays 50.
    for (const Case& win : {Case{7, 3, 7, 4, 0.1f}, {7, 7, 8, 8, 1}, {50, 50, 51, 50, 1}, {51, 50, 51, 50, 0.1f}}) {
        player.currentLevel.Set(win.newest, SetUpRight());
        player.currentExp.Set(0, SetUpRight());
        data().SetCurrentMissionIndex(win.played);
        data().NextLevelMission(SetUpRight());
        EXPECT_EQ(player.currentLevel, win.newestAfter);
        EXPECT_EQ(data().currentMission().id, win.next);
        EXPECT_EQ(player.currentExp, win.experience);
    }
    RestartAndLoad();
    EXPECT_EQ(data().player.currentLevel, 51);
    EXPECT_EQ(data().currentMissionIndex(), 50);
}

TEST_F(Manager, AnEventEndsWithItsLadderAndStartsAfreshWithEachEdition) {
    EXPECT_EQ(data().currentEventStatus, EventStatus::Coming);
    EXPECT_TRUE(data().canPlayEvent);
    for (int step = 1; step <= 10; ++step) {
        EXPECT_FALSE(data().CheckEventPlayEnd());
        EXPECT_EQ(data().currentLevelEvent().index, step - 1);
        data().NextLevelEvent(SetUpRight());
    }
    EXPECT_TRUE(data().CheckEventPlayEnd());
    // After the tenth win the index stays at 10, although the player's level has moved past the
    // ladder.
    EXPECT_EQ(data().currentLevelEventIndex(), 10);

    const int edition = data().currentEventRemote;
    EXPECT_EQ(data().player.currentEventCount, edition) << "a new player starts in the edition that runs";
    data().eventClaimSaveDatas[0] = true;
    // Makes the record look one edition old, so the check clears the claims and restarts the
    // ladder. After one more win a second check in the same edition must leave the player on step
    // 2.
    data().player.currentEventCount = edition - 1;
    data().CheckNewEvent();
    EXPECT_FALSE(data().eventClaimSaveDatas[0]);
    data().NextLevelEvent(SetUpRight());
    data().CheckNewEvent();
    EXPECT_EQ(data().player.currentLevelEvent, 2);

    // A record from before editions were counted keeps its ladder.
    data().player.currentEventCount = 0;
    RestartAndLoad();
    EXPECT_EQ(data().player.currentLevelEvent, 2);
    EXPECT_EQ(data().player.currentEventCount, edition);

    // A week later, the next edition is coming.
    settings.now = Time::utcNow() + TimeSpan::FromDays(7);
    // This time lies three minutes ahead of the moved clock, and so the event cannot be played
    // yet, even though its edition is new.
    data().player.lastLoseEvent.Set(*settings.now + TimeSpan::FromMinutes(3), SetUpRight());
    RestartAndLoad();
    EXPECT_EQ(data().currentEventRemote, edition + 1);
    EXPECT_EQ(data().player.currentLevelEvent, 1);
    EXPECT_EQ(data().currentEventStatus, EventStatus::Coming);
    EXPECT_FALSE(data().canPlayEvent);
}

TEST_F(Manager, NoRivalSpeedComesTwiceInACycleEvenAcrossRestarts) {
    // A copy, because the loop restarts the manager and loads its data again.
    const std::vector<float> speeds = data().aiGameLevel.aiDiffRandomList;
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<float> drawn;
        while (drawn.size() < speeds.size()) {
            drawn.push_back(data().GetAISpeedRandomValue());
            // Event races draw from a cycle of their own; drawing in between shows that this takes
            // nothing from the first.
            data().GetAISpeedEventRandomValue();
            // Restarting after three draws shows that the speeds already used are saved. Otherwise
            // one of them could come again within the cycle.
            if (drawn.size() == 3) RestartAndLoad();
        }
        EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(speeds));
    }
}

TEST_F(Manager, ADayHasThreeKindsOfQuestAndTheWordHunt) {
    data().player.playerLevel.Set(6, SetUpRight());
    std::set<int> everSelected;
    for (int day = 0; day < 60; ++day) {
        // A letter count left over from the day before, which the new selection has to set back to
        // 0.
        data().player.currentLetterID = 2;
        data().SelectDailyQuest();
        std::multiset<DAILYQUEST_TYPE> kinds;
        for (const ItemDailyQuest& quest : data().dailyQuestData.listDailyQuests) {
            if (!quest.IsSelect) continue;
            // Asked before the insert, so any count above 0 means that the kind was already chosen
            // that day.
            EXPECT_EQ(kinds.count(quest.Type), 0u);
            EXPECT_GT(quest.CurrentValueReward, 0);
            kinds.insert(quest.Type);
            everSelected.insert(quest.ID);
        }
        ASSERT_EQ(kinds.size(), 4u);
        EXPECT_EQ(data().player.currentLetterID, 0);
        EXPECT_THAT(data().GetDailyQuest(DAILYQUEST_TYPE::TEXT)->Name, HasSubstr(data().currentWordData()));
    }
    // Over sixty days the draw must have reached every quest in the list, so none is out of reach
    // at level 6.
    EXPECT_EQ(everSelected.size(), data().dailyQuestData.listDailyQuests.size());
}

TEST_F(Manager, NoQuestIsDrawnForAModeThatIsStillShut) {
    using enum DAILYQUEST_TYPE;
    const std::set<DAILYQUEST_TYPE> everyKind{DISTANCE, DISTANCE_ENDLESS, PLAYDUAL, HIGHRISK, NITRO, TEXT};
    for (const auto& [level, kindsOpen] : {std::pair{1, std::set{DISTANCE, HIGHRISK, NITRO}},
                                           {5, std::set{DISTANCE, DISTANCE_ENDLESS, HIGHRISK, NITRO, TEXT}},
                                           {6, everyKind}}) {
        data().player.playerLevel.Set(level, SetUpRight());
        std::set<DAILYQUEST_TYPE> drawn;
        // The draw is random, so many days are needed for every open kind to turn up. Comparing
        // whole sets then finds both a shut kind that was drawn and an open one that was not.
        for (int day = 0; day < 40; ++day) {
            data().SelectDailyQuest();
            for (const ItemDailyQuest& quest : data().dailyQuestData.listDailyQuests) {
                if (quest.IsSelect) drawn.insert(quest.Type);
            }
        }
        EXPECT_EQ(drawn, kindsOpen) << "level " << level;
    }
}

TEST_F(Manager, AFinishedQuestIsAnnouncedOnce) {
    constexpr DAILYQUEST_TYPE WordHunt = DAILYQUEST_TYPE::TEXT;
    data().player.playerLevel.Set(2, SetUpRight());
    data().SelectDailyQuest();
    EXPECT_FALSE(data().CheckNotificationDailyQuest(WordHunt));
    data().OnChangeDailyQuest(WordHunt, 1);
    // A finished quest is no longer returned, so its notification has to be asked for by kind.
    EXPECT_EQ(data().GetDailyQuest(WordHunt), nullptr);
    EXPECT_TRUE(data().CheckNotificationDailyQuest(WordHunt));
    data().UpdateNotificationDailyQuest(WordHunt);
    EXPECT_FALSE(data().CheckNotificationDailyQuest(WordHunt));
}

TEST_F(Manager, ABoosterClimbsItsLadderAndStopsAtTheTop) {
    using enum UPGRADE_TYPE;
    data().itemUpgradeData.listUpgrade = {
        {.Type = MAGNET, .ValueBase = 5, .listLevelUpgrade = {{1, 1}, {2, 1}, {3, 2}}}};
    data().UpgradeBoost(MAGNET);
    // After one upgrade the value is 5 + 1 = 6. Offset 1 adds the second step and gives 7, and 10
    // stops at the top with 5 + 1 + 1 + 2 = 9. An offset of -1 also stays on the first step and
    // does not return the base of 5.
    for (const auto& [offset, value] : {std::pair{-1, 6}, {0, 6}, {1, 7}, {10, 9}})
        EXPECT_EQ(data().GetValueItemBoost(MAGNET, offset), value) << offset;
    EXPECT_EQ(data().GetDetailNextLevelBooster(MAGNET).ID, 2);

    // More upgrades than there are steps: the level stays at 3, and the next step reported is the
    // last one again.
    for (int i = 0; i < 5; ++i) data().UpgradeBoost(MAGNET);
    EXPECT_TRUE(data().IsMaxUpgradeBooster(MAGNET));
    EXPECT_EQ(data().GetItemBooster(MAGNET)->CurrentLevel, 3);
    EXPECT_EQ(data().GetDetailNextLevelBooster(MAGNET).ID, 3);
    // Neither kind is in the list any more, so these are the values for a missing booster: 0 for
    // INCOME, 1 for SHIELD.
    EXPECT_EQ(data().GetValueItemBoost(INCOME), 0);
    EXPECT_EQ(data().GetValueItemBoost(SHIELD), 1);
}

}  // namespace
}  // namespace nm
