/*
 * Checks the shipped catalogues and level tables against each other and against what the game
 * offers. The first test loads the catalogues through a source that damages one file on the way
 * and expects the load to be refused. The others work on data that the fixture has loaded: one
 * plants faults for the table check to find, and the rest count entries, compare prices, measure
 * distances and look for icon files. Many of the numbers here mirror the data, so a change of
 * content may need a change here.
 */
#include <set>

#include "core/data/content/content_loader.h"
#include "core/data/content/table_check.h"
#include "support/data_test.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Content, ABrokenCatalogueIsRefusedByFileAndField) {
    struct Case {
        std::string file, good, bad, complaint;
    };
    // Each case swaps the first occurrence of one text for another. In the first, the third car
    // gets id 2, and the complaint shows the rule that ids follow the order of the list: index 2
    // must hold id 3.
    const Case cases[] = {
        {"cars.json", R"("id": 3)", R"("id": 2)", "cars[2].id: must be 3"},
        {"cars.json", "[0, 6, 10, 16, 22, 30]", "[0, 6]", "cars[0].prices.tyres: needs 6 prices"},
        {"cars.json", R"("defaultColor": 2)", R"("defaultColor": 13)", "cars[0].defaultColor: must be at most 12"},
        {"missions.json", "Desert", "Moon", "missions[0].map: expected one of"},
        {"event.json", R"("value": 22)", R"("value": 3)", "steps[4].value: car 3 is not unlocked by EVENTS"},
        {"daily_quests.json", "TEXT", "NITRO", "quests: has no TEXT quest"},
    };
    for (const Case& broken : cases) {
        // Passes every file through unchanged but the one under test, so the rest of the load
        // meets valid data. Names are compared by their ending, which lets them carry a folder in
        // front.
        const auto source = [&](std::string_view name) {
            std::string text = Assets::Read(name);
            // If the good text is missing, replace throws std::out_of_range. That is not an
            // AssetError, so the case fails instead of passing unnoticed.
            if (name.ends_with(broken.file)) text.replace(text.find(broken.good), broken.good.size(), broken.bad);
            return Json::Parse(text, std::string(name));
        };
        EXPECT_THAT([&] { LoadCatalogues(source); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(broken.file + ": " + broken.complaint)));
    }
}

// Loading logs whatever CheckLevelTables finds, so every test on this fixture also shows that it finds nothing.
using ShippedContent = DataTest;

TEST_F(ShippedContent, TheTableCheckFindsWhatARaceWouldTripOver) {
    data().levelDatas[0].trapDetail[0].trapIndex = 99;
    data().levelDatas[1].trapDetail[0] = {.trapIndex = 10, .trapPosition = 40, .trapSpec = "91140"};
    data().dualLevelDatas[2].partList = {42};
    EXPECT_THAT(CheckLevelTables(data(), data(), data().gameConfig),
                ElementsAre(HasSubstr("LevelData.csv line 1: the trap table has no"),
                            HasSubstr("LevelData.csv line 2: the trap at 40 blocks the road"),
                            HasSubstr("DualLevelData.csv line 3: no part has difficulty 42")));
}

TEST_F(ShippedContent, EveryRaceStartsOnAnEmptyRoad) {
    const auto expectClear = [](const auto& rows) {
        for (const auto& row : rows)
            EXPECT_GE(std::ranges::min(row.trapDetail, {}, &TrapDetail::trapPosition).trapPosition, 25);
    };
    const auto expectClearFirstPart = [&](const auto& levels) {
        // A level of this kind names its parts by number, and several rows can share a number. All
        // rows under the first number are checked, as each belongs to the part the race begins
        // with. The at calls throw on a level without parts or an unknown number, which fails the
        // test.
        for (const PartedLevelData& level : levels) expectClear(data().challengePartDataList.at(level.partList.at(0)));
    };
    expectClear(data().levelDatas);
    expectClear(data().specialLevelDatasList);
    // An endless run begins with the first difficulty in the configured list, so only the rows of
    // that one are checked.
    expectClear(data().levelEndlessDatas.at(data().gameConfig.currentEndlessDiffList.at(0)));
    expectClearFirstPart(data().challengeLevelDatas);
    expectClearFirstPart(data().eventLevelDatas);
    expectClearFirstPart(data().dualLevelDatas);
}

TEST_F(ShippedContent, TheTutorialsPrizesLeadOnToItsNextSteps) {
    constexpr int TutorialSector = 6;
    constexpr int TutorialPaint = 8;
    const DailyRewardItem& firstDay = data().dailyRewardData.listDailyRewards.at(0);
    // For a car prize the amount is the id of the car. The assertion has to come first, because
    // for another type of prize the loop below would take a quantity for an id.
    ASSERT_EQ(firstDay.Type, DailyRewardType::NEWCAR);
    const RewardModel& sector = data().gachaData.listGacha.at(TutorialSector);
    ASSERT_EQ(sector.type, GachaType::GOLD);
    // Both cars the player can own by then must fit: car 1, which is unlocked from the start, and
    // the one from the first login day.
    for (const int id : {1, firstDay.amount}) {
        const CarModel& car = *data().carData.GetCar(id);
        // One win on this sector must pay for an upgrade and a paint job together.
        EXPECT_GE(sector.value, car.itemPricesList.upgradePrice + car.itemPricesList.colorPrice);
        // The car must accept paint and not already wear the tutorial's colour, or choosing it
        // would change nothing.
        EXPECT_TRUE(car.canUseColor && car.DefaultColorID != TutorialPaint);
    }
}

TEST_F(ShippedContent, EveryListHoldsWhatTheGameOffers) {
    // Paired by position with the promised numbers below: the seventh entry, missions, goes with
    // the seventh number, 50. An entry added to or taken from one list needs the same in the
    // other, as the loop runs to the length of this one.
    const std::pair<std::string_view, std::size_t> counts[] = {
        {"cars", data().carData.listCars.size()},
        {"paints", data().colorData.listColor.size()},
        {"rims", data().rimData.listRims.size()},
        {"tyres", data().tireData.listTires.size()},
        {"spoilers", data().spoilerData.listSpoilers.size()},
        {"plates", data().plateData.listPlates.size()},
        {"missions", data().levelMissionData.listLevelMission.size()},
        {"Challenge rows", data().challengeLevelDatas.size()},
        {"Special rows", data().specialLevelDatasList.size()},
        {"Event rows", data().eventLevelDatas.size()},
        {"event steps", data().eventData.listDatas.size()},
        {"Dual rows", data().dualLevelDatas.size()},
        {"booster ladders", data().itemUpgradeData.listUpgrade.size()},
        {"words", data().wordDataList.size()},
        {"login days", data().dailyRewardData.listDailyRewards.size()},
        {"wheel sectors", data().gachaData.listGacha.size()},
        {"wheel milestones", data().gachaData.listTotalGacha.size()},
        {"achievements", data().achievementData.datas.size()},
        {"avatars", data().avatarData.listAvatar.size()},
    };
    const std::size_t promised[] = {24, 12, 8, 6, 6, 6, 50, 12, 6, 10, 10, 20, 5, 60, 7, 8, 3, 10, 8};
    for (std::size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(counts[i].second, promised[i]) << counts[i].first;
    EXPECT_GE(data().aiData.listAI.size(), 10u);

    // Sets drop repeats, so their sizes tell how many different classes and ways to unlock a car
    // are in use.
    std::set<CarClass> classes;
    std::set<PRICE_TYPE> prices;
    for (const CarModel& car : data().carData.listCars) {
        classes.insert(car.carClass);
        prices.insert(car.UnlockType);
        EXPECT_THAT(car.maxSpeed().value, testing::AllOf(testing::Ge(170), testing::Le(400))) << car.Name;
        // Car 1 must be unlocked at the start and every other car locked.
        EXPECT_EQ(car.Unlock, car.ID == 1) << car.Name;
    }
    EXPECT_EQ(classes.size(), 6u);
    EXPECT_EQ(prices.size(), 7u);
    EXPECT_EQ(std::ranges::count(data().carData.listCars, PRICE_TYPE::EVENTS, &CarModel::UnlockType), 3);

    // Level lengths are counted in steps of this size. With a size of 10, a length of 200 would
    // come to 2 km.
    const float kilometresPerUnit = data().gameConfig.aiManagerZBotSize / 1000;
    std::set<MapOption> maps;
    std::set<ThemeOption> themes;
    std::set<bool> ways;
    for (const LevelMissionData& mission : data().levelMissionData.listLevelMission) {
        maps.insert(mission.mapOption);
        themes.insert(mission.themeOption);
        ways.insert(mission.isOneWay);
        // Mission ids start at 1 and rows at 0, so mission 1 is measured by row 0.
        const float kilometres = static_cast<float>(data().levelDatas.at(mission.id - 1).length) * kilometresPerUnit;
        EXPECT_THAT(kilometres, testing::AllOf(testing::Ge(1), testing::Le(5))) << mission.nameMission;
        // Holds both ways: a mission under 2 km must have no stages, and one of 2 km or more must
        // have some.
        EXPECT_EQ(mission.listStage.empty(), kilometres < 2) << mission.nameMission;
    }
    EXPECT_EQ(maps.size(), 2u);
    EXPECT_EQ(themes.size(), 5u);
    // Two values in a set of bool means that both one-way and two-way missions exist.
    EXPECT_EQ(ways.size(), 2u);

    std::set<DAILYQUEST_TYPE> questKinds;
    for (const ItemDailyQuest& quest : data().dailyQuestData.listDailyQuests) questKinds.insert(quest.Type);
    EXPECT_EQ(questKinds.size(), 6u);

    EXPECT_GE(data().levelEndlessDatas.size(), 6u);
    for (const auto& [difficulty, parts] : data().levelEndlessDatas) {
        for (const LevelDataEndless& part : parts) {
            // An exact comparison: every endless part must come to 1 km with no rounding left
            // over.
            EXPECT_EQ(static_cast<float>(part.length) * kilometresPerUnit, 1) << difficulty;
            EXPECT_FALSE(part.wordPosDetail.empty()) << difficulty;
        }
    }
}

TEST_F(ShippedContent, EveryKindOfThingIsThereAndEveryIconExists) {
    std::set<SpecialFeaturesType> features;
    for (const CarModel& car : data().carData.listCars) features.insert(car.specialFeaturesType);
    EXPECT_EQ(features.size(), 12u);
    for (const auto& [difficulty, parts] : data().levelEndlessDatas) {
        // A new set for each difficulty, so each must offer all seven kinds among its own parts
        // and cannot borrow one from another.
        std::set<ItemType> pickups;
        for (const LevelDataEndless& part : parts) {
            for (const ItemDetail& item : part.ItemDetail) pickups.insert(item.type());
        }
        EXPECT_EQ(pickups.size(), 7u) << difficulty;
    }
    EXPECT_EQ(data().aiTypeList.size(), 4u);
    EXPECT_EQ(data().aiEventTypeList.size(), 4u);
    EXPECT_FALSE(LoadLanguages().listLanguage.empty());

    // A copy, so that names from the other catalogues can be added without changing the loaded
    // data. The names have neither folder nor ending; both are put on in the last line.
    std::vector<std::string> icons = data().gachaData.listSpriteGacha;
    icons.insert(icons.end(), {data().eventData.goldIcon, data().eventData.diamondIcon, data().eventData.spinThumb});
    for (const auto& avatar : data().avatarData.listAvatar) icons.push_back(avatar.avatar);
    for (const auto& booster : data().itemUpgradeData.listUpgrade) icons.push_back(booster.Thumb);
    for (const auto& day : data().dailyRewardData.listDailyRewards) icons.push_back(day.rewardSprite);
    for (const std::string& icon : icons) EXPECT_TRUE(Assets::Exists("icons/" + icon + ".svg")) << icon;
}

}  // namespace
}  // namespace nm
