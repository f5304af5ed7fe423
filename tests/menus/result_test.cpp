/*
 * Hands made-up race results to the flow in the running game and checks what the result screen
 * shows, pays and leads to. BeginRace puts the route into a race without driving one, the outcome
 * call books the result, and scripts then press the buttons of UIComplete. Gold, parts and gift
 * progress are compared before and after, some of them again after a relaunch, to show that a
 * reward is paid once.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "flow/steps/race_outcomes.h"
#include "flow/ui_manager.h"
#include "menus/top_bar/ui_top_bar.h"
#include "playtest/screen_driver.h"
#include "playtest/way_home.h"
#include "services/ads/ads_controller.h"
#include "support/game_test.h"
#include "support/set_up.h"

namespace nm {
namespace {

// Pays 800 + 1400 + 680 + 558 + 30 gold, and the mode's prize.
constexpr RaceFigures Figures{
    .goldCollected = 30, .diamondCollected = 2, .timeHighSpeed = 31.2f, .distance = 2, .timeRemain = 14, .point = 17};
// Progress to the gift box: a result adds 20, the box opens at 100, and then it goes back to 0.
constexpr const char* GiftKey = "gift_box_process";

// Results with known figures, handed to the flow as a race would.
class Result : public GameTest {
protected:
    void SetUp() override {
        LaunchToHome();
        player().removeAds = true;
    }

    static PlayerModel& player() { return data().player; }

    static void BeginRace(ModeOption mode) {
        route().SetMode(mode);
        route().isOnRace = true;
        UIManager::HidePopup<UITopBar>();
    }

    void WinMission() {
        BeginRace(ModeOption::Mission);
        route().outcomes().OnCompleteMission(Figures, data().CurrentCar());
        Play("await UIComplete");
    }

    void LoseDual() {
        BeginRace(ModeOption::Dual);
        // With empty figures and the race given up, this result pays no gold.
        route().outcomes().OnCompleteDual({}, data().CurrentCar(), false, true);
        Play("await UIComplete");
    }

    void WatchAdOf(const std::string& button) {
        Tap(*playtest, button);
        Play("await RewardedAdScreen 5\nwait 3.5");
    }

    // Takes what the popups after a result offer, until another screen has come.
    void PressOnUntil(const std::string& screen) {
        const auto arrived = [&] { return std::ranges::count(ShownScreens(), screen) > 0; };
        // Gives up after 100 presses of 0.2 s, some 20 s of play, instead of looping for ever. A
        // failed ASSERT ends only this helper, not the test that called it.
        for (int press = 0; press < 100 && !arrived(); ++press) {
            DismissOne(*playtest);
            playtest->Wait(0.2f);
        }
        ASSERT_TRUE(arrived()) << screen;
    }

    // Counts over all four kinds of part, so a gift shows as one more whichever kind it is.
    static int OwnedParts() {
        const CarModel& car = data().CurrentCar();
        int owned = 0;
        for (const auto* parts : {&car.listTires, &car.listRims, &car.listPlates, &car.listSpoilers}) {
            owned += static_cast<int>(std::ranges::count(*parts, true, &ItemSaveBase::Unlock));
        }
        return owned;
    }
};

TEST_F(Result, AWonMissionIsBookedAtOnceAndTripledOnlyOnce) {
    const int gold = player().goldCollected, gems = player().diamondCollected;
    // 3468 is the sum of the five amounts given for Figures; the mission's prize is read now,
    // since the win moves currentLevel on.
    const int total = 3468 + data().currentMission().valueRewardGold;
    WinMission();
    EXPECT_EQ(player().goldCollected, gold + total);
    EXPECT_EQ(player().diamondCollected, gems + 2);
    EXPECT_EQ(player().currentLevel, 2);
    EXPECT_EQ(player().completeCount, 1);
    EXPECT_EQ(player().achievementSaveData.finishMissionCount, 1);
    EXPECT_EQ(player().missionPointCollected, total / 10);

    Play("tap UIComplete.BtnReward\nawait RewardedAdScreen\ntap RewardedAdScreen.btnClose\nwait 1");
    EXPECT_EQ(player().goldCollected, gold + total) << "an ad that is left early pays nothing";
    EXPECT_TRUE(IsTextVisible("MISSION COMPLETED!") && IsTextVisible(std::to_string(total)));

    WatchAdOf("UIComplete.BtnReward");
    // The ad has already paid 2 * total on top of the first; a second signal for it must not make
    // that 5 * total.
    TheAds().OnRewardComplete.Emit(ADTYPE::X3Gold);
    EXPECT_EQ(player().goldCollected, gold + 3 * total);
    const int kept = gold + 3 * total + data().currentGoldReward;  // quitting also pays the level-up
    LaunchToHome();
    EXPECT_EQ(player().goldCollected, kept);
}

TEST_F(Result, TripleGoldIsOfferedOnlyForSomeGold) {
    LoseDual();
    Play("wait 6");
    // That BtnHome can be tapped shows the buttons have come, so a missing BtnReward is not just
    // late.
    ASSERT_TRUE(CanTap("UIComplete.BtnHome"));
    EXPECT_FALSE(CanTap("UIComplete.BtnReward")) << "a Dual given up pays no gold";
    Play("tap UIComplete.BtnHome\nsettle");
    WinMission();
    Play("wait 6");
    EXPECT_TRUE(CanTap("UIComplete.BtnReward"));
}

// The line counts up to what the race added to the bar, an Endless run's and a Dual's given up on the fail screen too.
TEST_F(Result, TheExperienceLineShowsWhatTheRaceBooked) {
    struct Case {
        const char* name;
        ModeOption mode;
        Action finish;
    };
    const Case races[]{
        {"endless", ModeOption::Endless, [] { route().outcomes().OnCompleteEndless(Figures, data().CurrentCar()); }},
        {"dual given up", ModeOption::Dual,
         [] { route().outcomes().OnCompleteDual(Figures, data().CurrentCar(), false, true); }},
        {"mission", ModeOption::Mission, [] { route().outcomes().OnCompleteMission(Figures, data().CurrentCar()); }},
    };
    player().playerLevel.Set(40, SetUpRight());  // far from the next level, so that the bar does not start again
    for (const auto& [name, mode, finish] : races) {
        BeginRace(mode);
        const float before = player().currentExp;
        finish();
        Play("await UIComplete\nwait 6");
        // Experience is shown in hundredths: a rise of 1.25 reads 125. Rounding takes off the
        // error of the float subtraction.
        const int booked = RoundToInt((player().currentExp - before) * 100);
        const Text& line = *FindElement("UIComplete.txtValueExp")->GetComponent<Text>();
        EXPECT_EQ(line.plainText(), std::to_string(booked)) << name;
        Play("tap UIComplete.BtnHome\nsettle");
    }
}

TEST_F(Result, WithNoAdBesideItThePanelStandsInTheMiddle) {
    WinMission();
    Play("wait 6");
    const float middle = FindElement("UIComplete")->canvasPosition().x;
    EXPECT_NEAR(FindElement("UIComplete.content")->canvasPosition().x, middle, 1);
}

TEST_F(Result, TheGiftBoxOpensOnTheFifthResultAndPaysOnce) {
    player().canShowRate = false;
    for (const int stored : {20, 40, 60, 80}) {
        WinMission();
        Play("tap UIComplete.BtnHome\nsettle");
        EXPECT_EQ(Preferences::GetInt(GiftKey), stored);
    }
    const int owned = OwnedParts();
    WinMission();
    WatchAdOf("UIComplete.claimBtn");
    // A repeated signal for the same ad must not give a second part.
    TheAds().OnRewardComplete.Emit(ADTYPE::ClaimGiftBox);
    EXPECT_EQ(OwnedParts(), owned + 1);
    Play("tap UIComplete.BtnHome\nsettle");

    LaunchToHome();
    EXPECT_EQ(OwnedParts(), owned + 1);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Preferences::GetInt(GiftKey, -1), 0);

    // From 90 a result goes past 100; refusing the box gives no part and still sets the progress
    // to 0, with no 10 carried over.
    Preferences::SetInt(GiftKey, 90);
    WinMission();
    Play("tap UIComplete.nothanksBtn");
    EXPECT_EQ(OwnedParts(), owned + 1);
    EXPECT_EQ(Preferences::GetInt(GiftKey), 0);
}

TEST_F(Result, ReplayingADualCostsTheBetOnlyIfItStarts) {
    const int bet = route().raceSetup().currentValueBetDual;
    struct Case {
        int gold;
        bool online;
        int goldAfter;
        bool starts;
    };
    // One gold short, then enough but offline, then both right, which takes the whole bet and
    // leaves 0. The case that starts a race comes last, as nothing after it brings the game home.
    for (const auto [gold, online, goldAfter, starts] :
         {Case{bet - 1, true, bet - 1, false}, {bet, false, bet, false}, {bet, true, 0, true}}) {
        player().goldCollected.Set(gold, SetUpRight());
        LoseDual();
        Play(online ? "tap-text REPLAY" : "offline\ntap-text REPLAY");
        PressOnUntil("UILoading");
        EXPECT_EQ(route().isOnRace, starts);
        EXPECT_EQ(player().goldCollected, goldAfter);
        if (!starts) Play("online\nsettle");
    }
}

TEST_F(Result, NextShowsTheLevelUpBeforeTheCarThatItEarns) {
    CarModel& car = *std::ranges::find(data().carData.listCars, PRICE_TYPE::LEVEL, &CarModel::UnlockType);
    // A LEVEL car is earned one level above its Price, so the player starts at Price, 0.1 short of
    // the next level, and the win brings both.
    player().playerLevel.Set(route().currentPlayerLevel = car.Price, SetUpRight());
    player().currentExp.Set(data().targetExp() - 0.1f, SetUpRight());
    WinMission();
    Play("tap UIComplete.BtnNext");
    PressOnUntil("PopLevelUp");
    // The level is up but the car must still be locked: it is handed over between the two popups.
    EXPECT_FALSE(car.Unlock);
    PressOnUntil("PopUnlock");
    EXPECT_TRUE(car.Unlock);
    EXPECT_EQ(&data().CurrentCar(), &car);
}

}  // namespace
}  // namespace nm
