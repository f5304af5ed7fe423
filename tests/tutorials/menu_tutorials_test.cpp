/*
 * Plays the menu tutorials in the real game. A test launches to the home screen, starts a sequence
 * directly on the `TutorialManager`, and moves it on through `btnPress`, which the sequence lays
 * over the real button of the step. `running` tells whether a sequence is still on.
 */
#include "engine/ui/rect_transform.h"
#include "flow/ui_manager.h"
#include "playtest/screen_driver.h"
#include "support/game_test.h"
#include "tutorials/tutorial_manager.h"

namespace nm {
namespace {

class MenuTutorialsTest : public GameTest {
protected:
    static TutorialManager& tutorials() {
        return *UIManager::Instance()->layer(UiLayer::Tutorials).GetComponentInChildren<TutorialManager>();
    }
    static bool running() { return tutorials().tutorialID() != TutorialID::None; }

    void Press(int times) {
        for (int press = 0; press < times; ++press) Play("tap TutorialManager.btnPress");
    }
};

TEST_F(MenuTutorialsTest, UpgradeBuysAPowerLevelAndAPaintOverTheRealButtons) {
    LaunchToHome();
    // The two purchases cost 1,500 together, which leaves the 100 checked at the end.
    Play("set goldCollected 1600");
    tutorials().TutorialUpgrade();
    for (const char* real : {"UIHome.btnGarage", "UIGarage.btnCustomize", "UICustomize.powerUpgrade",
                             "UICustomize.tabColor", "UICustomize.cell8", "UICustomize.btnBuy"}) {
        // These waits bracket the moment a step opens: at 0.9 seconds neither the tutorial's
        // button nor the real ones can be tapped, and at 1.1 the tutorial's can.
        Play("wait 0.9");
        EXPECT_FALSE(CanTap("TutorialManager.btnPress") || CanTap(real) || CanTap("UITopBar.btnShop")) << real;
        Play("wait 0.2\nexpect-layout");
        ASSERT_TRUE(CanTap("TutorialManager.btnPress")) << real;
        const Vec2 target = FindElement("TutorialManager.btnPress")->canvasPosition();
        // The tutorial's button must lie within one canvas unit of the real one.
        EXPECT_LT(glm::distance(target, FindElement(real)->canvasPosition()), 1) << real;
        Play("key Enter down\nwait 0.02\nkey Enter up");
    }
    EXPECT_FALSE(running());
    EXPECT_EQ(data().player.goldCollected, 100);
    EXPECT_EQ(data().CurrentCar().listUpgrades[0].CurrentLevel, 1);
    EXPECT_EQ(data().CurrentCar().CurrentColorIndex, 8);
}

TEST_F(MenuTutorialsTest, ASequenceEndsWhenItsButtonIsNotThere) {
    LaunchToHome();
    Play("set goldCollected 5000");
    // Three presses pass the garage, customize and power steps. The fourth step needs the color
    // tab, which this car does not offer; gold is ample, so that cannot be the cause.
    data().CurrentCar().canUseColor = false;
    tutorials().TutorialUpgrade();
    Press(3);
    Play("wait 1.1");
    EXPECT_FALSE(running());

    // The home screen is not up.
    tutorials().TutorialRaceFirstOpen();
    Play("wait 1.1");
    EXPECT_FALSE(running());
}

TEST_F(MenuTutorialsTest, SpinWaitsForASlowPlayerAndThenTurnsTheWheel) {
    LaunchToHome();
    Play("set freeSpin 1\ndrag 640 300 642 300");
    tutorials().TutorialSpin();
    // Half a minute without a press must not end or advance the sequence, or the two presses below
    // would not reach the spin.
    Play("wait 30");
    Press(2);
    Play("wait 8\nexpect freeSpin == 0");
}

TEST_F(MenuTutorialsTest, ClaimSpoilerHidesItselfUnlessAnotherSequenceHasBegun) {
    LaunchToHome();
    for (const bool replaced : {false, true}) {
        tutorials().TutorialClaimSpoiler(*FindElement("UIHome.btnGarage"), 1);
        Press(2);
        // The claim sequence ends itself between 1.8 and 2.2 seconds after its last press. If
        // another has begun by then, that late ending must leave the new one running.
        if (replaced) tutorials().TutorialSpin();
        Play("wait 1.8");
        EXPECT_TRUE(running());
        Play("wait 0.4");
        EXPECT_EQ(running(), replaced);
    }
}

}  // namespace
}  // namespace nm
