#include "meta/meta_test.h"

namespace nm {
namespace {

using Event = MetaTest;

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
    Play("tap UIEvent.raceBtn\ntap UIEvent.backBtn\ntap UIEvent.raceBtn\nawait SelectCarEvent\ntap UIEvent.raceBtn\nawait UIIngame");
    EXPECT_EQ(data().currentCarEvent(), &Car(22));
    EXPECT_FALSE(Car(22).Unlock);
}

}  // namespace
}  // namespace nm
