/*
 * Drives the race set-up screens and the general menus the way a player would, then checks what
 * they left behind. A script passed to Play taps, waits and checks texts, and the C++ around it
 * reads the route, the saved data and the element bounds. RaceSetUp launches to the home screen
 * before its tests, while the Menus tests launch for themselves, some of them twice to see what
 * survives a restart. The "settle" step leads back to the home screen, so a test can begin another
 * round from there.
 */
#include "core/audio/music_manager.h"
#include "core/ui/quality_manager.h"
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/inspection.h"
#include "flow/ui_manager.h"
#include "menus/achievements/ui_leader_board.h"
#include "menus/home/ui_home.h"
#include "menus/setup/ui_select_level.h"
#include "playtest/screen_driver.h"
#include "race/game_controller.h"
#include "support/game_test.h"
#include "support/set_up.h"

namespace nm {
namespace {

// What the panels hand to the flow, which a script cannot see.
class RaceSetUp : public GameTest {
protected:
    void SetUp() override { LaunchToHome(); }
};

// A first tap on a level only selects it and a second starts the race. Level 6 lies beyond
// currentLevel 5, so even two taps on it leave mission 5 chosen and no race running.
TEST_F(RaceSetUp, AMissionStartsOnASecondTapInTheChosenCar) {
    CarModel& second = data().carData.listCars[4];
    second.Unlock = true;
    Play(R"(set currentLevel 5
        tap UIHome.btnRace
        tap UISelectLevel.BtnMission
        expect-text MISSION 5
        tap UISelectLevel.cell6
        tap UISelectLevel.cell6
        expect-text MISSION 5
        tap UISelectLevel.btnSelectCar
        tap UISelectLevel.btnNext)");
    EXPECT_FALSE(route().isOnRace);
    // One step to the next car reaches the end of the choice, so the button is gone and the car
    // unlocked above is the one picked.
    EXPECT_FALSE(FindElement("UISelectLevel.btnNext"));

    Play("tap UITopBar.btnBack\ntap UISelectLevel.cell3");
    // Mission 3 lies below the current level, so its replay reward is the one on show.
    EXPECT_TRUE(IsTextVisible(std::to_string(data().currentMission().valueRewardGoldReplay)));
    Play("tap UISelectLevel.cell3\nawait UIIngame");
    EXPECT_EQ(route().raceSetup().currentMode, ModeOption::Mission);
    EXPECT_EQ(data().currentMissionIndex(), 3);
    EXPECT_EQ(data().player.CurrentCarIndex, second.ID);
}

// Below the toasts' strip, the cards stand in the middle of what is left, however tall the screen.
TEST_F(RaceSetUp, TheModeCardsStandInTheMiddleOfTheirRoom) {
    for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{2520, 1080}}) {
        Screen::SetSize(size);
        Play("tap UIHome.btnRace\nwait 1.5");
        ASSERT_NE(FindElement("UISelectLevel.belowToasts"), nullptr);
        const Rect room = FindElement("UISelectLevel.belowToasts")->canvasBounds();
        const Rect cards = FindElement("UISelectLevel.modes")->canvasBounds();
        // The gap above the cards must equal the gap below them, give or take 2 units. The check
        // after it makes sure that the cards also fit, since cards taller than their room could be
        // centred too.
        EXPECT_NEAR(cards.max.y - room.max.y, room.min.y - cards.min.y, 2) << size.x << "x" << size.y;
        EXPECT_GE(room.size().y, cards.size().y) << size.x << "x" << size.y;
        Play("settle");
    }
}

TEST_F(RaceSetUp, WithEveryMissionWonTheLastIsOffered) {
    // One past the last mission, which is where a player stands after winning them all. The choice
    // must fall back to mission 50 with its replay reward instead of running off the end of the
    // list.
    data().player.currentLevel.Set(data().missionCount() + 1, SetUpRight());
    Play("tap UIHome.btnRace\ntap UISelectLevel.BtnMission\nexpect-text MISSION 50");
    EXPECT_TRUE(IsTextVisible(std::to_string(data().currentMission().valueRewardGoldReplay)));
}

TEST_F(RaceSetUp, EndlessAddsUpTheBonusesOfWhatIsOpen) {
    // Level 19 is one short of two-way traffic, so that tap only shows the notice. The road stays
    // one-way and the bonus is the 15 from rain alone.
    Play(R"(set playerLevel 19
        tap UIHome.btnRace
        tap UISelectLevel.BtnEndless
        tap UISelectLevel.cellRain
        tap UISelectLevel.cellTwoWay
        expect-text Reach level 20 to unlock)");
    EXPECT_TRUE(route().raceSetup().isOneWay);
    EXPECT_EQ(route().raceSetup().valueBonusIncomeEndless, 15);

    // Going back and opening Endless again clears the earlier choices: the theme returns to Day
    // and the bonus to 0.
    Play("set playerLevel 20\ntap UITopBar.btnBack\ntap UISelectLevel.BtnEndless\nwait 1");
    EXPECT_EQ(route().raceSetup().currentTheme, ThemeOption::Day);
    EXPECT_EQ(route().raceSetup().valueBonusIncomeEndless, 0);

    // Winter is picked first and forest later. The scene name holds only forest and night, so a
    // later pick of the same kind replaces the earlier one, and 35 is the bonus for what remains
    // along with two-way traffic.
    Play(R"(tap UISelectLevel.cellWinter
        tap UISelectLevel.cellTwoWay
        tap UISelectLevel.cellNight
        tap UISelectLevel.cellForest
        tap UISelectLevel.btnRace
        await UIIngame)");
    EXPECT_EQ(route().raceSetup().raceScene(), "_forest_night");
    EXPECT_FALSE(route().raceSetup().isOneWay);
    EXPECT_EQ(route().raceSetup().valueBonusIncomeEndless, 35);
}

TEST_F(RaceSetUp, ADualTakesItsBetOnceAndOnlyIfItStarts) {
    // With 2000 gold, the bet first offered and the one of 10000 are both refused, and cell2 sets
    // a bet of 2000. The offline attempt must leave the gold untouched, and the online one takes
    // it down to 0. The bet is not picked again in between, so it has to outlast leaving the
    // screen.
    Play(R"(set playerLevel 6
        set goldCollected 2000
        tap UIHome.btnRace
        tap UISelectLevel.BtnDual
        tap UISelectLevel.btnRacingMatch
        expect-text You don't have enough Gold to play !
        tap UISelectLevel.selectBet.btnSelect
        tap-text 10000
        expect-text You don't have enough Gold to bet !
        tap UISelectLevel.selectBet.cell2
        offline
        tap UISelectLevel.btnRacingMatch
        await PopNoInternet
        expect goldCollected == 2000
        online
        settle
        tap UIHome.btnRace
        tap UISelectLevel.BtnDual
        tap UISelectLevel.btnRacingMatch
        await UIIngame
        expect goldCollected == 0)");
    EXPECT_EQ(route().raceSetup().currentMode, ModeOption::Dual);
    EXPECT_EQ(route().raceSetup().currentValueBetDual, 2000);
}

TEST_F(RaceSetUp, AModeWithNoPanelAsksOnlyForTheTraffic) {
    Play("set playerLevel 39\ntap UIHome.btnRace\nwait 1");
    // The mode is chosen by a direct call instead of a tap on a card. Level 39 is one short of
    // two-way traffic here, so the first button only shows the notice and the one-way button
    // starts the race.
    UIManager::GetUI<UISelectLevel>()->OnSelectedMode(ModeOption::Challenge);
    Play(R"(tap UISelectLevel.btnTwoWay
        expect-layout
        expect-text Reach level 40 to unlock
        tap UISelectLevel.btnOneWay
        await UIIngame)");
    EXPECT_EQ(route().raceSetup().currentMode, ModeOption::Challenge);
    EXPECT_TRUE(route().raceSetup().isOneWay);
}

using Menus = GameTest;

TEST_F(Menus, TheLeaderboardFrameSwitchesTabsAndCloses) {
    LaunchToHome();
    UIManager::ShowPopup<UILeaderBoard>({.hideAll = false});
    Play("tap UILeaderBoard.btnFriend\nexpect-text YOUR FRIENDS\nexpect-layout\nsettle");
}

TEST_F(Menus, TheGraphicsLevelIsKept) {
    LaunchToHome();
    Play("tap UITopBar.btnSetting\ntap-text ULTRA");
    // The second launch is the real check, as the level has to come back from what was saved.
    LaunchToHome();
    EXPECT_EQ(QualityManager::quality(), Quality::Ultra);
}

// A slider changes its volume every frame of a drag; the settings file follows a few times a second, and ends with it.
TEST_F(Menus, DraggingAVolumeWritesTheSettingsAFewTimesASecond) {
    LaunchToHome();
    Play("tap UITopBar.btnSetting\nawait UISetting");
    const std::string preferences = Application::DataPath("preferences.json");
    int writes = 0;
    // Writes still pending from the launch must land first, or they would be counted as the
    // slider's.
    FileWriter::AwaitAll();
    // Only renames reported for the preferences file are counted. Returning 0 lets the operation
    // go ahead, so the settings are really written.
    Files::SetFaultInjector([&](Files::Operation operation, const std::string& path) {
        writes += operation == Files::Operation::Rename && path == preferences;
        return 0;
    });
    const Vec2 middle = UiInspection::ScreenPointOf(*FindElement("UISetting.music.slider"));
    // The height is flipped because the element's point and the drag command measure y from
    // opposite edges of the screen.
    const float y = Screen::size().y - middle.y;
    // Three drags of 0.3 s, to and fro.
    for (const auto& [from, to] : {std::pair{-150, 150}, {150, -100}, {-100, 60}})
        Play(fmt::format("drag {} {} {} {}", middle.x + from, y, middle.x + to, y));
    // Gives the last write time to land while it can still be counted. The three drags take about
    // 0.9 s, so a write for every frame would go far past the limit of 6.
    Play("wait 1");
    Files::SetFaultInjector(nullptr);
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, 6);
    const float volume = MusicManager::volume();
    LaunchToHome();
    // An exact match after a new launch shows that the final position was written, not just one
    // from the middle of a drag.
    EXPECT_EQ(MusicManager::volume(), volume);
}

TEST_F(Menus, BackActsOnceASecondAndForgetsTheShopActionOfTheScreenLeft) {
    LaunchToHome();
    // The two presses are 0.2 s apart, so the second falls within the same second and is ignored.
    // If both counted, the player would end up behind the level screen instead of on it.
    Play(R"(tap UIHome.btnRace
        tap UISelectLevel.BtnMission
        tap UISelectLevel.btnSelectCar
        wait 1
        key Escape down
        key Escape up
        wait 0.2
        key Escape down
        key Escape up
        wait 1.5
        expect-text SELECT LEVEL
        settle)");

    // A screen that is left by its back button never runs its shop action later.
    int shopActions = 0;
    UIManager::UpdateTopBar(
        true, [] { UIManager::ShowPopup<UIHome>(); }, "", true, [&shopActions] { ++shopActions; });
    // Back leads home, where the shop button must open the shop. A leftover action would raise the
    // counter instead.
    Play("tap UITopBar.btnBack\nawait UIHome\ntap UITopBar.btnShop\nawait UIShop\nwait 1");
    EXPECT_EQ(shopActions, 0);
}

TEST_F(Menus, ThePauseMenuOffersHomeAndContinueOnlyOnceItHasOpenedAgain) {
    LaunchToHome();
    // The button can exist while hidden, so being found is not enough: it must also be active in
    // the hierarchy.
    const auto offered = [] {
        const RectTransform* home = FindElement("UISetting.btnHome");
        return home && home->gameObject().activeInHierarchy();
    };
    Play("race Endless\ntap UIIngame.pauseBtn\ntap UISetting.btnContinue");
    const GameController& race = *GameController::Instance();
    // Waits until the race runs again after Continue. The bound of 600 steps of 0.02 s, 12 s in
    // all, keeps a race that never resumes from hanging the test.
    for (int frame = 0; frame < 600 && !race.isRace(); ++frame) Play("wait 0.02");
    Play("tap UIIngame.pauseBtn");
    // Read straight after the tap, before the menu is awaited: Home must not be left on offer from
    // the first pause.
    EXPECT_FALSE(offered());
    Play("await UISetting");
    EXPECT_TRUE(offered());
}

}  // namespace
}  // namespace nm
