#include "meta/meta_test.h"
#include "playtest/bot/race_bot.h"

namespace nm {
namespace {

class Event : public MetaTest {
protected:
    // The rival waits for a player who stands still, but not for one who dawdles up to the line.
    void LoseTheRace() {
        while (IsRaceOn()) Play("drive 2\nkey Down down\nwait 4\nkey Down up");
        Play("await UIEventResult\nwait 2\nexpect-text EVENT FAIL!\nexpect-text 00:02:");
        EXPECT_FALSE(CanTap("UIEventResult.raceBtn"));
    }
};

// Each lost race eases the rival, but not so far that a player who brakes every two seconds catches it.
TEST_F(Event, LossesInARowDoNotLetADawdlerWin) {
    for (int race = 1; race <= 5; ++race) {
        Play(race == 1 ? "race Event car=22" : "settle\nrace Event");
        while (IsRaceOn()) Play("drive 2\nkey Down down\nwait 0.5\nkey Down up");
        Play("await UIEventResult\nexpect-text EVENT FAIL!");
    }
    EXPECT_EQ(player().currentLevelEvent, 1);
}

TEST_F(Event, ALostRaceLocksTheLadderForThreeMinutes) {
    Play("race Event");
    LoseTheRace();
    Play("tap UIEventResult.backBtn\nawait UIEvent\ntap UIEvent.step1.claimBtn\nwait 150");
    EXPECT_FALSE(IsUp("SelectCarEvent") || CanTap("UIEvent.raceBtn") || IsTextVisible("LET RACE!"));
    Play("wait 30\nexpect-text LET RACE!\ntap UIEvent.raceBtn\nawait SelectCarEvent\nexpect currentLevelEvent == 1");
}

TEST_F(Event, AnAdSkipsTheLockOnEitherScreen) {
    Play("race Event");
    LoseTheRace();
    WatchAdOf("UIEventResult.skipBtn");
    AwaitGo(*playtest);
    EXPECT_TRUE(data().canPlayEvent);

    // Leaving a race locks it too.
    Play("tap UIIngame.pauseBtn\ntap UISetting.btnHome\nawait UIEvent");
    WatchAdOf("UIEvent.skipBtn");
    Play("await SelectCarEvent 2\ntap UIEvent.raceBtn\nawait UIIngame");
}

TEST_F(Event, TheRaceButtonIsThereOnlyWithinTheWindow) {
    data().currentEventStatus = EventStatus::Coming;
    data().gameConfig.startEventTimer = Time::localNow() + TimeSpan::FromMinutes(90.5);
    data().gameConfig.eventEndTimer = data().gameConfig.startEventTimer + TimeSpan::FromHours(30);
    Play("set currentLevelEvent 2\ntap UIHome.btnEvent\nawait UIEvent\nexpect-text It's coming!\nexpect-text 01:30:");
    EXPECT_FALSE(CanTap("UIEvent.raceBtn") || IsTextVisible("CLAIM"));

    Play("clock +1.6\nwait 0.1\nexpect-text Remaining:\nexpect-text 29:54:\nexpect-text LET RACE!");
    EXPECT_TRUE(CanTap("UIEvent.raceBtn"));

    // The window closes during the choice of car.
    Play("tap UIEvent.raceBtn\nclock +30\ntap UIEvent.raceBtn\nwait 4\nexpect-text Event ended!");
    EXPECT_FALSE(route().isOnRace || CanTap("UIEvent.raceBtn") || IsTextVisible("LET RACE!"));
    Play("set goldCollected 0\ntap UIEvent.step1.claimBtn\nexpect goldCollected == 3000");
}

// The record's masks and lists are rebuilt only by a save.
TEST_F(Event, AClaimIsSavedWithItsPrize) {
    Play("set currentLevelEvent 6\ntap UIHome.btnEvent\ntap UIEvent.step4.claimBtn");
    EXPECT_EQ(player().eventClaimSaveData, 0b1000);
    Play("tap UIEvent.step5.claimBtn");
    EXPECT_EQ(player().eventClaimSaveData, 0b11000);
    EXPECT_TRUE(player().CarSaveData.at(21).Unlock);
}

TEST_F(Event, TheChosenCarRacesAndTheChoiceStartsOverEachTime) {
    Play("tap UIHome.btnEvent\ntap UIEvent.raceBtn\ntap SelectCarEvent.cell2\ntap UIEvent.backBtn");
    Play(
        "tap UIEvent.raceBtn\ntap UIEvent.backBtn\ntap UIEvent.raceBtn\nawait SelectCarEvent\ntap "
        "UIEvent.raceBtn\nawait UIIngame");
    EXPECT_EQ(data().currentCarEvent(), &Car(22));
    EXPECT_FALSE(Car(22).Unlock);
}

}  // namespace
}  // namespace nm
