/*
 * Drives whole races from the home screen and checks what each step reports, saves, charges and
 * shows. Most tests launch to home, put the player's data in the needed state, then either call
 * the route's steps directly or play a script of taps and waits. Direct calls reach outcomes
 * without driving a race; scripts cover what the player would see. Saved data, gold and the
 * analytics events taken afterwards show whether a step ran once, in full, or not at all.
 */
#include "core/data/save/file_data_helper.h"
#include "engine/base/assets.h"
#include "engine/base/file_writer.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_launch.h"
#include "flow/steps/race_outcomes.h"
#include "playtest/screen_driver.h"
#include "services/ads/ads_controller.h"
#include "support/game_test.h"

namespace nm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RaceFlowTest : public GameTest {
protected:
    static bool IsShown(const std::string& screen) { return std::ranges::count(ShownScreens(), screen) > 0; }
    static const CarModel& car() { return data().CurrentCar(); }
};

TEST_F(RaceFlowTest, EachOutcomeIsReportedAndLeadsToItsScreenInItsTime) {
    using enum ModeOption;
    constexpr LoseType Crash = LoseType::Crash, Timeup = LoseType::Timeup;
    const RaceFigures race{.distance = 1, .timePlay = 30};
    // Each row calls one outcome. An empty event means that nothing is reported under
    // "Level_all_", an empty screen that home stays up, and after is the number of seconds until
    // home gives way.
    const struct {
        ModeOption mode;
        Action outcome;
        std::string event;
        std::string screen;
        float after = 0;
    } cases[] = {
        {Mission, [&] { route().outcomes().OnCompleteMission(race, car()); }, "win", "UIComplete", 4},
        {Special, [&] { route().outcomes().OnCompleteSpecialLevel(race, car()); }, "win", "UIComplete", 4},
        {Challenge, [&] { route().outcomes().OnCompleteChallenge(race, car(), ChallengeType::Points, 5); }, "win",
         "UIComplete", 4},
        {Endless, [&] { route().outcomes().OnCompleteEndless(race, car()); }, "win", "UIComplete"},
        {Dual, [&] { route().outcomes().OnCompleteDual(race, car(), true, false); }, "win", "UIComplete", 4},
        {Dual, [&] { route().outcomes().OnCompleteDual(race, car(), false, true); }, "failed_timeup", "UIComplete"},
        {Event, [&] { route().outcomes().OnCompleteEvent(true, {}, {}, car(), true); }, "win", "UIEventResult", 3},
        {Event, [&] { route().outcomes().OnCompleteEvent(false, {}, {}, car(), false); }, "failed_timeup",
         "UIEventResult"},
        {Mission, [&] { route().outcomes().OnLose(ModeOption::Mission, Crash, car()); }, "failed_crashed", "UILose"},
        {Mission, [&] { route().outcomes().OnLose(ModeOption::Mission, Crash, car(), 0, true); }, "failed_crashed", ""},
        {Challenge, [&] { route().outcomes().OnLose(ModeOption::Challenge, Timeup, car()); }, "failed_timeup",
         "UILose"},
        {Dual, [&] { route().outcomes().OnLose(ModeOption::Dual, Timeup, car()); }, "failed_timeup", "UILose"},
        {Event, [&] { route().outcomes().OnLose(ModeOption::Event, Crash, car(), 0, true); }, "failed_crashed", ""},
        {Endless, [&] { route().outcomes().OnLose(ModeOption::Endless, Timeup, car()); }, "", "UILose"},
    };
    for (const auto& [mode, outcome, event, screen, after] : cases) {
        SCOPED_TRACE(fmt::format("mode {}: {} to {}", static_cast<int>(mode), event, screen));
        // Every case starts from a fresh launch, so no outcome builds on the one before. With
        // interstitials failing to load, none can come between the outcome and its screen and
        // upset the timing.
        LaunchToHome(R"({"failures": ["InterstitialLoad"]})");
        route().SetMode(mode);
        // Drops the events that the launch left behind, so that reported holds the outcome's own.
        TakeEvents();
        outcome();
        const Lines reported = TakeEvents("Level_all_");
        // Compares just the name, which ends at the first space: a win gives "Level_all_win"
        // whatever parameters follow it.
        EXPECT_EQ(reported.empty() ? "" : reported[0].substr(0, reported[0].find(' ')),
                  event.empty() ? "" : "Level_all_" + event);

        const double start = Time::now();
        // Six seconds outlast the longest delay of 4, so a home screen still up by then is taken
        // as staying for good. That is what the two rows without a screen expect.
        const bool left = RunUntil([] { return !IsShown("UIHome"); }, 6);
        EXPECT_EQ(left, !screen.empty());
        if (!left) continue;
        EXPECT_TRUE(IsShown(screen));
        EXPECT_NEAR(Time::now() - start, after, 0.3);
    }
}

TEST_F(RaceFlowTest, TheVersusScreenMeasuresTheCarChosenForTheEvent) {
    LaunchToHome();
    CarModel& chosen = data().carData.listCars.back();
    // Were both cars equally strong, the checks below would pass even if the current car had been
    // measured, so the test stops here.
    ASSERT_NE(chosen.power(), car().power());
    route().launch().StartLevelEvent(chosen);
    Play("await UILoading\nexpect-text Power: " + ToText(chosen.power()));
    EXPECT_EQ(route().raceSetup().aiFakeInfor.aiPlayerPower, chosen.power());
}

TEST_F(RaceFlowTest, ADualLostAtTheLineEndsTheStreakAndOneGivenUpDoesNot) {
    LaunchToHome();
    route().SetMode(ModeOption::Dual);
    const UserPlayResult& form = data().levelResultDatas.dualResult;
    route().outcomes().OnCompleteDual({}, car(), true, false);
    // The last flag marks a dual that was given up. It leaves the record at one win, no loss and a
    // streak of 1; the same loss without the flag adds the loss and resets the streak to 0.
    route().outcomes().OnCompleteDual({}, car(), false, true);
    EXPECT_EQ(std::tuple(form.totalWin, form.totalLose, form.winStreak()), std::tuple(1, 0, 1));
    route().outcomes().OnCompleteDual({}, car(), false, false);
    EXPECT_EQ(std::tuple(form.totalWin, form.totalLose, form.winStreak()), std::tuple(1, 1, 0));
}

// A race that pays nothing still saves what it changed, before anything else would: a kill on the result screen
// loses none of it.
TEST_F(RaceFlowTest, EverySettleSavesItsProgressWhateverItPaid) {
    LaunchToHome();
    const auto onDisk = [] {
        // Writes may still be under way when the outcome returns. Without this wait the load could
        // read the file as it was before.
        FileWriter::AwaitAll();
        return FileDataHelper::Load(DataManager::SAVEFILE).value();
    };
    route().SetMode(ModeOption::Dual);
    route().outcomes().OnCompleteDual({}, car(), false, false);
    EXPECT_EQ(onDisk().levelResultDatas.dualResult.totalLose, 1);

    route().SetMode(ModeOption::Event);
    const int step = data().player.currentLevelEvent;
    route().outcomes().OnCompleteEvent(true, {}, {}, car(), false);
    EXPECT_EQ(onDisk().currentLevelEvent, step + 1);
    route().outcomes().OnCompleteEvent(false, {}, {}, car(), false);
    // A lost event stores a time that still lies ahead, so the check holds only if the loss itself
    // reached the disk.
    EXPECT_GT(onDisk().lastLoseEvent, Time::localNow());
}

TEST_F(RaceFlowTest, AStakeAboveTheBalanceStartsNoRace) {
    LaunchToHome();
    // One gold short of the stake of 5000 set below, the closest balance that must be refused.
    Play("set playerLevel 6\nset goldCollected 4999");
    route().SetMode(ModeOption::Dual);
    route().SetValueBetDual(5000);
    EXPECT_FALSE(route().launch().StartDual());
    EXPECT_FALSE(route().launch().RestartStakedLevel());
    EXPECT_EQ(data().player.goldCollected, 4999);
    // A refusal leaves no trace: the gold is untouched, and a second later no other screen has
    // come up.
    Play("wait 1\nexpect screens == UITopBar,UIHome");
}

TEST_F(RaceFlowTest, ADoubleTapOnRaceStartsOneRaceAndTheFifthWinEarnsASpecial) {
    LaunchToHome();
    Play("set completeCount 5\ntap UIHome.btnRace\ntap UISelectLevel.BtnMission\nwait 1");
    // The point is worked out once, before the first tap, so that the second lands on the same
    // spot however the screen has reacted by then.
    const Vec2 button = UiInspection::ScreenPointOf(*FindElement("UISelectLevel.btnRace"));
    TapAt(*playtest, button);
    TapAt(*playtest, button);
    // A direct call is refused as well while the first start is under way, so the guard does not
    // rest on the button alone.
    EXPECT_FALSE(route().launch().StartLevel());
    Play("await UIIngame\nexpect race.mode == Special");
    // One start event for two taps and a call. It names Mission, the mode that was picked, though
    // the race itself runs as Special.
    EXPECT_THAT(TakeEvents("Level_all_start"), ElementsAre(HasSubstr("Mission")));
}

TEST_F(RaceFlowTest, AReplayRefusedOfflineLeavesTheWayHomeOpen) {
    LaunchToHome();
    Play("race Mission\noffline");
    EXPECT_FALSE(route().launch().OnReset());
    Play("await PopNoInternet\nonline");
    // The refused replay must not leave the route believing that a change of scene is under way,
    // or this call would never bring home back.
    route().garage().PrepareGarage();
    Play("await UIHome");
}

TEST_F(RaceFlowTest, ARaceThatCannotLoadReturnsToTheGarageWithTheBet) {
    LaunchToHome();
    Play("set playerLevel 6\nset goldCollected 9000");
    // Replaces all ten scenes, two maps by five themes with names such as "_desert_day", so that
    // loading any of them fails.
    for (const char* map : {"desert", "forest"}) {
        for (const char* theme : {"day", "sunset", "night", "rain", "winter"}) {
            Scenes::Register(fmt::format("_{}_{}", map, theme), [](GameObject&) { throw AssetError{"broken"}; });
        }
    }
    // The stake of 5000 is gone by the time the loading screen is up, 9000 down to 4000, and is
    // back once the failure has led home.
    Play(R"(tap UIHome.btnRace
            tap UISelectLevel.BtnDual
            tap UISelectLevel.btnRacingMatch
            await UILoading
            expect-text Zazoder
            expect goldCollected == 4000
            await UIToast
            expect-text The race could not be loaded
            await UIHome
            expect goldCollected == 9000)");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("did not load")));
}

TEST_F(RaceFlowTest, TheAfterRaceChecksComeInOrderWithOneSuggestionAVisit) {
    LaunchToHome();
    // Sets every bit but two, which leaves the free nitro and the spin as the only tutorials still
    // to come.
    data().player.tutorialSaveData = ~(1 << int(TutorialID::FreeNitro) | 1 << int(TutorialID::UseSpin));
    // The mask was written directly, so the list of flags has to be rebuilt from it before
    // anything asks for a tutorial's status.
    data().UpdateBoolSaveListFromSaveData();
    // Leaves the race without any outcome, so that each visit shows the checks of coming home and
    // nothing a result would add.
    const auto comeBack = [this] {
        Play("race Mission");
        route().garage().PrepareGarage();
        Play("await UIHome");
    };

    Play("set playerLevel 11");
    comeBack();
    Play("await PopLevelUp 2\ntap PopLevelUp.btnClaim\nawait PopRateApp 8\ntap PopRateApp.btnRate");
    Play("tap ReviewDialog.btnClose\nawait PopGift 12\nexpect-text GET NEW CAR\nsettle");
    // The gift of a car was this visit's one suggestion, so the free nitro has to wait for the
    // next.
    EXPECT_FALSE(data().GetTutorialStatus(TutorialID::FreeNitro));

    const int nitro = data().nitroCollection();
    comeBack();
    Play("await PopIntroGame 2\nawait PopGift\ntap PopGift.BtnClaim\nawait UIIngame");
    // Claiming gives three nitro and goes straight into a race, hence the return to the garage
    // before the spin is suggested.
    EXPECT_EQ(data().nitroCollection(), nitro + 3);

    route().garage().PrepareGarage();
    Play("await UIHome\ntap TutorialManager.btnPress\nawait PopSpin 2");
}

TEST_F(RaceFlowTest, AnOfflineStartAsksForConsentAndAdsWhenTheNetworkIsBack) {
    Launch(R"({"offline": true})");
    Play("set chooseLang true\nset chooseAge true\nawait PopNoInternet 6");
    // The notice about the network comes first; consent is not asked for until the game is online.
    EXPECT_FALSE(IsShown("ConsentForm"));
    EXPECT_FALSE(TheAds().IsRewardReady());

    Play("online\ntap ConsentForm.btnAccept\nwait 3");
    EXPECT_TRUE(TheAds().IsRewardReady());
    EXPECT_THAT(TakeEvents("First_ads_ready"), IsEmpty());
}

}  // namespace
}  // namespace nm
