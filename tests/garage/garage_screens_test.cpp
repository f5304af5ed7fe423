/*
 * Plays the garage and customize screens in the running game through short tap-and-wait scripts,
 * then checks the screen, the car on the stand and the player's data. Each test goes in from the
 * home screen, so the fixture's openers build on one another. The layout test turns the car's
 * vertices into canvas points and counts those under a panel. The others compare what is only
 * tried with what is owned, and follow the money through a purchase.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "flow/ui_manager.h"
#include "garage/customize/ui_customize.h"
#include "garage/customize/ui_upgrade.h"
#include "garage/customize/upgrade_manager.h"
#include "garage/showroom/car_garage_manager.h"
#include "garage/showroom/garage_controler.h"
#include "playtest/screen_driver.h"
#include "support/game_test.h"

namespace nm {
namespace {

class GarageScreensTest : public GameTest {
protected:
    void OpenGarage() {
        LaunchToHome();
        Play("tap UIHome.btnGarage\nawait UIGarage");
    }
    void OpenCustomize() {
        OpenGarage();
        Play("tap UIGarage.btnCustomize\nawait UICustomize");
    }

    static GarageControler& showroom() { return *GarageControler::Instance(); }
    static UpgradeManager& upgrades() { return UIManager::GetUI<UICustomize>()->contentUpgrade().upgradeManager; }

    // The points of the car on the stand, in the canvas's space.
    static std::vector<Vec2> CarOnCanvas() {
        const Vec2 canvas = UIManager::Instance()->GetComponent<Canvas>()->size();
        std::vector<Vec2> points;
        for (const MeshRenderer* part : showroom().CarObject->GetComponentsInChildren<MeshRenderer>()) {
            // Parts that are hidden, have no mesh or are not drawn opaque are left out, so a panel
            // may lie over them.
            if (!part->mesh || !part->gameObject().activeInHierarchy() || part->material.blend != Blend::Opaque)
                continue;
            for (const Vertex& vertex : part->mesh->data().vertices) {
                // Viewport coordinates run from 0 to 1, while canvas ones have their origin in the
                // middle: 0.75 across a canvas 1280 wide gives (0.75 - 0.5) * 1280 = 320.
                const Vec3 seen = Camera::main()->WorldToViewport(part->transform().TransformPoint(vertex.position));
                points.push_back((Vec2{seen} - 0.5f) * canvas);
            }
        }
        return points;
    }

    static void ExpectCarClearOf(const std::string& screen, std::initializer_list<const char*> panels) {
        const std::vector<Vec2> car = CarOnCanvas();
        for (const char* name : panels) {
            // A panel that is not found fails the test but does not end it, so the remaining
            // panels are still measured.
            const RectTransform* panel = FindElement(screen + "." + name);
            if (!panel) {
                ADD_FAILURE() << name << " is not on " << screen;
                continue;
            }
            const auto covered = [bounds = panel->canvasBounds()](Vec2 point) { return bounds.Contains(point); };
            EXPECT_EQ(std::ranges::count_if(car, covered), 0) << name << " covers the car";
        }
    }
};

TEST_F(GarageScreensTest, NoPanelCoversTheLargestCarsOnAnyTabOrScreen) {
    OpenGarage();
    // A car that is only looked at does not become the current one, and the spoiler check below
    // asks the current car.
    data().UnlockAll();
    for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{2400, 1080}}) {
        Screen::SetSize(size);
        for (const int id : {4, 7, 12, 14, 18, 19, 21}) {
            SCOPED_TRACE(fmt::format("car {} at width {}", id, size.x));
            Play(fmt::format("tap UIGarage.tabAllCar\nwait 0.6\ntap UIGarage.cell{}\nwait 1.1", id));
            ExpectCarClearOf("UIGarage", {"carInfor", "specialFeature", "tabs", "btnCustomize"});
            Play("tap UIGarage.btnCustomize\nawait UICustomize");
            for (const std::string tab : {"Color", "Rim", "Tire", "Spoiler", "Plate"}) {
                SCOPED_TRACE(tab);
                if (tab == "Spoiler" && !data().CurrentCar().canUseSpoiler) continue;
                Play(fmt::format("tap UICustomize.tab{}\nwait 1.1", tab));
                ExpectCarClearOf("UICustomize", {"facts", "tabs", "groupButtonCustomize"});
            }
            Play("tap UITopBar.btnBack\nawait UIGarage\nwait 1");
        }
    }
}

TEST_F(GarageScreensTest, OnlyACarForMoneyAboveThePlayersLevelWearsTheLock) {
    OpenGarage();
    Play("set playerLevel 12\ntap UIGarage.tabAllCar\nwait 0.6");
    struct Case {
        int id;
        bool locked;
        const char* words;
    };
    // At level 12 the lock needs both a price in money and a higher level: car 8 asks for 15 and
    // wears it, while car 11 is earned at level 20 and shows only its words.
    for (const auto [id, locked, words] : std::initializer_list<Case>{
             {2, false, "UNLOCK AT DAY 1"},   // day
             {3, false, "16000"},             // gold, level reached
             {6, false, "LEVEL UNLOCK 11"},   // level, reached
             {7, false, "90"},                // diamonds, level reached
             {8, true, "75000"},              // gold, level 15
             {11, false, "LEVEL UNLOCK 20"},  // level, not reached
             {12, true, "220"},               // diamonds, level 14
             {22, false, "CLAIM IN EVENT"},   // event
         }) {
        SCOPED_TRACE(fmt::format("car {}", id));
        Play(fmt::format("tap UIGarage.cell{}\nwait 0.5\nexpect-text {}", id, words));
        EXPECT_EQ(FindElement("UIGarage.lockBtnBuy") != nullptr, locked);
        EXPECT_EQ(IsTextVisible("REQUIRE LEVEL"), locked);
    }
}

TEST_F(GarageScreensTest, ACarThatIsOnlyLookedAtNeverStaysOnTheStand) {
    LaunchToHome();
    // Car 3 is on the stand without being bought; whichever button leads away, car 1 must be back
    // there and still be the current one.
    for (const char* wayOut : {"btnBack", "btnShop", "btnSetting", "btnAchievement"}) {
        Play("tap UIHome.btnGarage\ntap UIGarage.tabAllCar\nwait 0.6\ntap UIGarage.cell3");
        EXPECT_EQ(showroom().currentCar->ID, 3);
        Play(fmt::format("tap UITopBar.{}\nwait 1\nsettle", wayOut));
        EXPECT_EQ(showroom().currentCar->ID, 1) << wayOut;
        EXPECT_EQ(data().CurrentCar().ID, 1) << wayOut;
    }
}

TEST_F(GarageScreensTest, OnlyAnOwnedPartIsFittedAndGivesItsBonus) {
    OpenCustomize();
    CarModel& car = data().CurrentCar();
    const float stock = car.steering();
    // Ten diamonds are exactly the price of the rim in cell3, so the purchase below must leave 0.
    // Until then the rim is only tried.
    Play("set diamondCollected 10\ntap UICustomize.tabRim\nwait 0.6\ntap UICustomize.cell3");
    EXPECT_EQ(car.CurrentRimIndex, 1);
    EXPECT_EQ(car.steering(), stock);

    Play("tap UICustomize.btnBuy\nexpect diamondCollected == 0\ntap UICustomize.cell4");
    // Buying fitted rim 3 at once; the tap on cell4, which is not owned, changes neither the index
    // nor the bonus.
    EXPECT_EQ(car.CurrentRimIndex, 3);
    EXPECT_FLOAT_EQ(car.steering(), stock * 1.05f);

    Play("tap UICustomize.cell1");
    EXPECT_EQ(car.CurrentRimIndex, 1);
    // Compared exactly, so the figure must come back without the rounding error that dividing 1.05
    // out again could leave.
    EXPECT_EQ(car.steering(), stock);
}

TEST_F(GarageScreensTest, ClosingATabTakesOffThePartThatWasBeingTried) {
    OpenCustomize();
    // The number of vertices serves as a fingerprint of the fitted parts: it does not depend on
    // the camera, only on which meshes are shown.
    const size_t stock = CarOnCanvas().size();
    for (const char* tab : {"Rim", "Tire", "Spoiler"}) {
        Play(fmt::format("tap UICustomize.tab{}\nwait 0.6\ntap UICustomize.cell4\nwait 0.1", tab));
        EXPECT_NE(CarOnCanvas().size(), stock) << tab;
        Play("tap UICustomize.tabPower\nwait 0.1");
        EXPECT_EQ(CarOnCanvas().size(), stock) << tab;
    }
}

TEST_F(GarageScreensTest, NothingIsChargedOrRaisedBeyondTheMaximumLevel) {
    OpenCustomize();
    Play("set goldCollected 7000");
    // Empties the list of events gathered so far, so that the count at the end holds the upgrades
    // alone.
    TakeEvents();
    // Six presses for five levels: 7000 - 2000 = 5000 gold is charged, and the sixth press takes
    // nothing, though gold is left.
    for (int press = 0; press < 6; ++press) upgrades().UpgradePower();
    upgrades().OnUpgradeItem();
    Play("wait 1\nexpect goldCollected == 2000\nexpect-text 5/5\nexpect-text MAX");
    EXPECT_EQ(data().CurrentCar().listUpgrades[0].CurrentLevel, 5);
    EXPECT_EQ(TakeEvents().size(), 5u);
}

}  // namespace
}  // namespace nm
