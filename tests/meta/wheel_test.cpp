/*
 * Spins the wheel in the running game and compares what is drawn on screen with what the player
 * then holds. A spin reads the holdings first, starts free or through an ad, waits for the prize
 * popup, finds the sector under the pointer and waits for the popup to go, since the next spin
 * needs the wheel in reach. Other tests set sector weights and locked parts to force a certain
 * prize, or launch the game again to see what was saved.
 */
#include "meta/rules/wheel.h"
#include "meta/meta_test.h"

namespace nm {
namespace {

class Wheel : public MetaTest {
protected:
    // By where the sectors are drawn, not by what the wheel believes.
    static RewardModel SectorUnderPointer() {
        // The pointer is at the top, so the sector whose value label is drawn highest is the one
        // it shows.
        const auto heightOf = [](const RewardModel& sector) {
            return FindElement(fmt::format("PopSpin.sector{}.value", sector.ID))->canvasPosition().y;
        };
        return std::ranges::max(data().gachaData.listGacha, {}, heightOf);
    }

    // For gold, diamonds and nitro this is a balance, for parts the index of the one being worn.
    // The two need different arithmetic after a win.
    static int Holding(GachaType type) {
        const CarModel& car = data().CurrentCar();
        switch (type) {
            case GachaType::GOLD: return player().goldCollected;
            case GachaType::DIAMOND: return player().diamondCollected;
            case GachaType::NITRO: return player().nitroCollected;
            case GachaType::COLOR: return car.CurrentColorIndex;
            case GachaType::RIM: return car.CurrentRimIndex;
            case GachaType::TIRE: return car.CurrentTireIndex;
            default: return car.CurrentSpoilerIndex;
        }
    }

    // Free or for an ad, and leaves the wheel half a second into its turn.
    void StartSpin() {
        Play(data().canSpin() ? "tap PopSpin.btnSpin\nwait 0.5"
                              : "tap PopSpin.btnSpin\nawait RewardedAdScreen 5\nwait 3.5");
    }

    void SpinAndCheckThePrize() {
        // This is a copy taken before the turn, so the prize is judged by what was on offer then,
        // even if the live list changes meanwhile.
        const std::vector<RewardModel> offers = data().gachaData.listGacha;
        std::map<GachaType, int> before;
        for (const RewardModel& sector : offers) before[sector.type] = Holding(sector.type);

        StartSpin();
        Play("await PopRewardSpin 6");
        // Sector IDs count from 1 and the list from 0.
        const RewardModel& won = offers[SectorUnderPointer().ID - 1];
        if (won.value == 0) {
            EXPECT_EQ(player().diamondCollected, before[GachaType::DIAMOND] + data().gachaData.rewardGemUnlockAll);
        } else {
            // A currency is added to the old balance: 500 gold on top of 200 makes 700. A part's
            // value is its own index, so winning rim 4 gives 4 whatever was worn before.
            EXPECT_EQ(Holding(won.type), won.value + (IsPart(won.type) ? 0 : before[won.type])) << won.name;
        }
        ASSERT_TRUE(RunUntil([] { return !IsUp("PopRewardSpin"); }));
    }
};

TEST_F(Wheel, ARoundOfSpinsPaysWhatThePointerShowsAndThenTheMilestones) {
    Play("tap UIHome.btnSpin\nawait PopSpin\nexpect-text FREE SPIN");
    SpinAndCheckThePrize();
    // One spin is too few for the first milestone, so its button explains the condition instead of
    // paying.
    Play("expect freeSpin == 0\ntap PopSpin.btnClaim1\nwait 0.5\nexpect-text Opens at 5 spins");
    Play("tap PopSpin.InfoTotalReward.btnClose");
    for (int spin = 2; spin <= 21; ++spin) SpinAndCheckThePrize();
    // 21 spins were made, but the count stops at 20 until the milestones are claimed.
    EXPECT_EQ(player().spinUsed, 20);

    // The balances are cleared so that the totals at the end are the milestones' alone. They are
    // claimed out of order, 2, 3 and then 1: claiming the highest does not start a new round while
    // one is still open, and the last claim does.
    Play(R"(set goldCollected 0
            set diamondCollected 0
            set nitroCollected 0
            tap PopSpin.btnClaim2
            await PopReward
            tap PopSpin.btnClaim2
            wait 0.5
            expect-text You have already received this reward!
            tap PopSpin.btnClaim3
            await PopReward
            expect spinUsed == 20
            tap PopSpin.btnClaim1
            await PopReward
            expect goldCollected == 15000
            expect diamondCollected == 60
            expect nitroCollected == 3
            expect spinUsed == 0)");
    EXPECT_TRUE(std::ranges::none_of(data().gachaData.listTotalGacha, &TotalRewardModel::isClaimed));
}

TEST_F(Wheel, APartsSectorFitsThePartAndPaysDiamondsWhenNoneIsLeft) {
    // The comparison becomes a weight of 1 or 0, so only rim sectors can be drawn.
    for (RewardModel& sector : data().gachaData.listGacha) sector.probability = sector.type == GachaType::RIM;
    // Rim 4 is left as the only locked one: the first spin must win it, and the second finds none
    // left and pays diamonds.
    for (ItemSaveBase& rim : data().CurrentCar().listRims) rim.Unlock = rim.ID != 4;
    const int diamonds = player().diamondCollected;
    Play("tap UIHome.btnSpin\nawait PopSpin");
    SpinAndCheckThePrize();
    EXPECT_EQ(data().CurrentCar().CurrentRimIndex, 4);
    SpinAndCheckThePrize();
    EXPECT_EQ(player().diamondCollected, diamonds + 10);
}

TEST_F(Wheel, APartIsNamedAndOneTapPutsBackThePartThatItReplaced) {
    for (RewardModel& sector : data().gachaData.listGacha) sector.probability = sector.type == GachaType::COLOR;
    CarModel& car = data().CurrentCar();
    const int worn = car.CurrentColorIndex;
    for (ItemSaveBase& paint : car.listColors) paint.Unlock = paint.ID != 5;
    const std::string won = data().colorData.listColor[4].Name;
    // Part numbers count from 1, so the worn colour is at its number less one, just as colour 5 is
    // at index 4.
    const std::string before = data().colorData.listColor[worn - 1].Name;

    Play("tap UIHome.btnSpin\nawait PopSpin\nexpect-text " + won);
    EXPECT_FALSE(IsTextVisible("COLOR 5"));
    StartSpin();
    Play("await PopRewardSpin 6\nexpect-text " + won + "\nexpect-text Fitted in place of " + before);
    EXPECT_EQ(car.CurrentColorIndex, 5);
    Play("tap PopRewardSpin.btnPutBack\nexpect-text " + before + " is back on");
    EXPECT_EQ(car.CurrentColorIndex, worn);
    // Putting the old part back changes only what is worn; the colour that was won stays unlocked.
    EXPECT_TRUE(car.listColors[4].Unlock);
    ASSERT_TRUE(RunUntil([] { return !IsUp("PopRewardSpin"); }));
    // A fresh launch shows that the choice was saved and not just displayed.
    LaunchToHome();
    EXPECT_EQ(data().CurrentCar().CurrentColorIndex, worn);
}

// Neither a quit nor a kill in the middle of a turn writes anything, so the next launch finds what was saved at its
// start.
TEST_F(Wheel, AGameEndedWhileTheWheelTurnsKeepsTheSpinsPrize) {
    struct Case {
        int freeSpins;
        GachaType prize;
    };
    // The gold case uses a free spin and the other two go through an ad, so both ways to start a
    // turn are covered.
    for (const auto [freeSpins, prize] :
         {Case{1, GachaType::GOLD}, Case{0, GachaType::RIM}, Case{0, GachaType::DIAMOND}}) {
        SCOPED_TRACE(fmt::format("{} free spins, {}", freeSpins, NameOf(prize)));
        LaunchToHome();
        for (RewardModel& sector : data().gachaData.listGacha) sector.probability = sector.type == prize;
        for (ItemSaveBase& rim : data().CurrentCar().listRims) rim.Unlock = rim.ID != 4;
        Play(fmt::format("set freeSpin {}\nset goldCollected 0\nset diamondCollected 0\nset spinUsed 0", freeSpins));
        Play("tap UIHome.btnSpin\nawait PopSpin");
        StartSpin();
        // The wheel must still be turning here, or the launch below would not test an interrupted
        // turn.
        ASSERT_FALSE(IsUp("PopRewardSpin"));

        // Everything below is read after the new launch: the spin is used up and counted once, and
        // its prize is already paid or fitted.
        LaunchToHome();
        EXPECT_EQ(player().freeSpin, 0);
        EXPECT_EQ(player().spinUsed, 1);
        EXPECT_EQ(player().goldCollected, prize == GachaType::GOLD ? 1000 : 0);
        EXPECT_EQ(player().diamondCollected, prize == GachaType::DIAMOND ? 10 : 0);
        if (prize == GachaType::RIM) {
            EXPECT_EQ(data().CurrentCar().CurrentRimIndex, 4);
        }
    }
}

TEST_F(Wheel, TheLessonsSpinStaysOpenIgnoresOtherAdsAndLeadsToTheUpgradeTalk) {
    // 131071 has its lowest 17 bits set, so the subtraction clears just the bits of these two
    // lessons and leaves the others done.
    const int pending = 1 << static_cast<int>(TutorialID::UseSpin) | 1 << static_cast<int>(TutorialID::Upgrade);
    Play(fmt::format("set tutorialSaveData {}\nset goldCollected 0", 131071 - pending));
    // Escape is pressed while the wheel turns, and the spin has to go on to its prize all the
    // same.
    Play("tap UIHome.btnSpin\ntap PopSpin.btnSpin\nwait 1\nkey Escape down\nkey Escape up");
    // A reward for a spin that this wheel did not ask for must not start another: the spins below
    // stay at 1.
    StrayReward(ADTYPE::Spin);
    Play("await PopRewardSpin 4\nexpect goldCollected == 3000\nexpect spinUsed == 1\nawait PopIntroGame 5\nwait 1");
    EXPECT_FALSE(IsUp("PopSpin"));
}

}  // namespace
}  // namespace nm
