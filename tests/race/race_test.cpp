/*
 * Plays real races by bot, key, touch and tilt, and checks pickups, crashes, traffic, lessons,
 * offers and looks through the race controller and the visible screens. Tests first change the
 * level data or the saved player, then start the race, because the race is built from them. Helper
 * methods drive until something happens and stop there, so the checks that follow see the very
 * frame in which it happened. Lesson tests share a way in, which makes the lesson due again, and a
 * way out, which checks that time runs normally afterwards.
 */
#include "art/cars/plate_number.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/platform/input.h"
#include "engine/render/environment.h"
#include "engine/scene/roster.h"
#include "engine/ui/inspection.h"
#include "flow/steps/garage_entry.h"
#include "playtest/bot/race_bot.h"
#include "playtest/screen_driver.h"
#include "race/camera/camera_controller.h"
#include "race/camera/curved_world.h"
#include "race/game_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/placement/ai_spawn.h"
#include "race/placement/item_manager.h"
#include "support/game_test.h"
#include "support/set_up.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/traffic/ai_manager.h"
#include "world/vehicles/vehicle_nitro.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

class RaceTest : public GameTest {
protected:
    RaceTest() { LaunchToHome(); }

    static GameRaceController& race() { return GameController::Instance()->raceController; }

    // Leaves it on the road, in the car's way or beside it, and waits until the car has come by.
    void DriveBy(ItemType type, float beside = 0) {
        const VehicleStandardInput& driver = race().player->vehicleStandardInput;
        // Subtracting the road's own x gives the car's place across the road, so the offset is
        // counted from the line the car is driving on, also where the road bends.
        const float x = driver.transform().position().x - driver.currentPos().Position.x;
        race().aISpawn.itemManager.Place(type, x + beside, driver.realDistanceTravel() + 12);
        Play("wait 1");
    }

    // The bot stops as soon as the condition holds, so that it never answers what the test waited for.
    bool DriveUntil(const std::function<bool()>& condition, float seconds) {
        RaceBot bot;
        // The condition is asked first, and the bot acts only if it fails. The comma then yields
        // false, so the waiting goes on until the condition holds or the seconds run out.
        return playtest->WaitUntil([&] { return condition() || (bot.Act(), false); }, seconds);
    }

    // Plays Mission 3 until the game stops to teach the side swipe.
    void ReachTheDestroyStep(ControlVihecle control) {
        data().player.controlVihecle = control;
        data().player.currentLevel.Set(3, SetUpRight());
        // Clearing the bit in the saved number is not enough, as the lesson flags are kept in a
        // list as well; the next call rebuilds that list from the number.
        data().player.tutorialSaveData &= ~(1 << static_cast<int>(TutorialID::DestroyBot));
        data().UpdateBoolSaveListFromSaveData();
        Play("race Mission level=3");
        // The step must have begun before the tests press, tilt or wait, and 40 seconds limits the
        // drive to it.
        ASSERT_TRUE(DriveUntil([] { return race().hud.isUseTutorial(); }, 40));
        Play("expect time.scale == 0");
    }

    // From the first frame on which the player sees it or hears it, both.
    void ExpectSeenAndHeardAtOnce(const std::function<bool()>& seen, const std::string& sound, bool drives = true) {
        const auto heard = [&sound] {
            return std::ranges::any_of(Roster<AudioSource>::all(), [&sound](const AudioSource* source) {
                // The sound counts in either of two forms: a temporary source named after it, or a
                // source that began this clip less than 0.1 seconds ago. The age limit keeps an
                // earlier playing of the same clip from passing for the new one.
                const bool playsIt = source->gameObject().name() == "TempAudio - " + sound ||
                                     (source->clip() && source->clip()->name() == sound && source->time() < 0.1f);
                return playsIt && source->isPlaying();
            });
        };
        const auto either = [&] { return seen() || heard(); };
        // The wait ends as soon as one of the two is there, and both are then checked with no
        // frame in between, so a sound that lags behind its picture fails. Without the bot the
        // wait is 3 seconds instead of 40.
        ASSERT_TRUE(drives ? DriveUntil(either, 40) : playtest->WaitUntil(either, 3)) << sound;
        EXPECT_TRUE(seen()) << sound;
        EXPECT_TRUE(heard()) << sound;
    }

    void ExpectTheRammingToFollow() {
        // The points are read before the ramming, so a gain of at least 5 has to come from what
        // follows the lesson.
        const int points = race().points();
        EXPECT_TRUE(playtest->WaitUntil([&] { return race().points() >= points + 5; }, 3));
        EXPECT_TRUE(data().GetTutorialStatus(TutorialID::DestroyBot));
        // The lesson stops or slows the race, so both the scale and the length of the physics step
        // have to be back to normal.
        Play("await PopIntroGame 4\nexpect time.scale == 1\nexpect time.step == 0.02");
        EXPECT_FALSE(GameController::Instance()->isUseTutorial());
    }
};

TEST_F(RaceTest, EveryPickupDoesItsJobAndRunsOut) {
    // Levels are numbered from 1 and the list from 0, so entry 3 is level 4. Its traps are cleared
    // to keep their traffic out of the way, and the long clock leaves time for all the pickups.
    data().levelDatas[3].trapDetail.clear();
    data().levelDatas[3].maxTime = 200;
    data().levelDatas[3].length = 1000;
    Play("race Mission level=4");
    const RacePickups& pickups = race().pickups;

    // A coin 5 units to the side is out of reach. The same coin is collected further down once the
    // magnet is active, which is what proves the magnet.
    DriveBy(ItemType::GOLD, -5);
    EXPECT_EQ(pickups.goldCollected(), 0);
    DriveBy(ItemType::GOLD);
    DriveBy(ItemType::DIAMOND);
    const int coin = pickups.goldCollected();
    EXPECT_GT(coin, 0);
    EXPECT_EQ(pickups.diamondCollected(), 1);

    DriveBy(ItemType::MAGNET);
    DriveBy(ItemType::GOLD, -5);
    // The second coin pays as much as the first, so the total doubles.
    EXPECT_EQ(pickups.goldCollected(), 2 * coin);

    for (const ItemType booster : {ItemType::SHIELD, ItemType::X2REWARD, ItemType::NITRO}) {
        DriveBy(booster);
        EXPECT_TRUE(pickups.isActive(booster));
    }
    EXPECT_TRUE(race().isBoosting());
    // The nitro pickup does two things: it starts a boost at once and also adds one nitro to the
    // player's stock.
    EXPECT_EQ(data().nitroCollection(), 1);

    const auto anyBooster = [&] {
        return std::ranges::any_of(BoosterTypes, std::bind_front(&RacePickups::isActive, &pickups));
    };
    // The condition is turned round, so this waits for the moment when no booster is active any
    // more. The gift box below needs that clean start.
    EXPECT_TRUE(playtest->WaitUntil(std::not_fn(anyBooster), 30));
    EXPECT_FALSE(race().isBoosting());
    EXPECT_TRUE(playtest->WaitUntil([] { return !FindElement("UIIngame.itemSlot"); }, 1));

    DriveBy(ItemType::GIFTBOX);
    // The box does not pay on contact: a second later it is still drawing, and the booster follows
    // within 3 seconds more.
    EXPECT_FALSE(anyBooster());
    EXPECT_TRUE(playtest->WaitUntil(anyBooster, 3));
}

// A gift box's prize that is drawn after a crash is for the car that drives on: no nitro burns on the wreck.
TEST_F(RaceTest, AGiftBoxPrizeDrawnAfterACrashWaitsForTheRaceToRunAgain) {
    data().player.currentLevel.Set(4, SetUpRight());
    // The diamonds pay for the revival by the gem button.
    data().player.diamondCollected.Set(10, SetUpRight());
    data().levelDatas[3].trapDetail.clear();
    data().levelDatas[3].maxTime = 200;
    Play("race Mission level=4");
    const RacePickups& pickups = race().pickups;
    const auto anyBooster = [&] {
        return std::ranges::any_of(BoosterTypes, std::bind_front(&RacePickups::isActive, &pickups));
    };

    DriveBy(ItemType::GIFTBOX);
    ASSERT_TRUE(FindElement("UIIngame.endlessGiftbox"));
    // The roulette then stops at nitro.
    Random::SeedAll(1);
    GameController::Instance()->OnDead(0);
    Play("await UILose 5");
    // The crash takes the box's draw off the screen, but the prize must not be lost: it is held
    // back until the car drives again.
    EXPECT_FALSE(FindElement("UIIngame.endlessGiftbox"));
    EXPECT_FALSE(anyBooster());
    EXPECT_FALSE(race().player->vehicleNitro.boostSuccess());

    Play("tap UILose.btnGem\nawait UIIngame 2");
    // Within a second of the race going on, the prize drawn before is given and the nitro burns.
    EXPECT_TRUE(playtest->WaitUntil([] { return race().player->vehicleNitro.boostSuccess(); }, 1));
    EXPECT_TRUE(pickups.isActive(ItemType::NITRO));
}

TEST_F(RaceTest, NearMissesTakedownsPickupsAndNitroAreSeenAndHeardAtOnce) {
    data().levelDatas[3].maxTime = 200;
    data().levelDatas[3].length = 5000;
    data().player.nitroCollected = 3;
    Play("race Mission level=4");
    ExpectSeenAndHeardAtOnce([] { return IsTextVisible("HIGH RISK"); }, "sfx_near_miss");

    const VehicleStandardInput& driver = race().player->vehicleStandardInput;
    const float x = driver.transform().position().x - driver.currentPos().Position.x;
    // The diamond is put right in the car's way, and the bot is left out of the next wait so that
    // it cannot steer around it.
    race().aISpawn.itemManager.Place(ItemType::DIAMOND, x, driver.realDistanceTravel() + 12);
    ExpectSeenAndHeardAtOnce([] { return race().pickups.diamondCollected() > 0; }, "sfx_collect_diamond", false);

    // A press during the bot's own burn only starts that burn over, with no new start sound.
    ASSERT_TRUE(playtest->WaitUntil([] { return !race().isBoosting(); }, 10));
    Play("key Shift down\nkey Shift up");
    ExpectSeenAndHeardAtOnce([] { return race().player->vehicleNitro.useEffect; }, "sfx_nitro_start", false);
    ExpectSeenAndHeardAtOnce([] { return IsTextVisible("TAKEDOWN"); }, "sfx_hit_traffic");
}

TEST_F(RaceTest, TheHudIsPlayedByTouchWithAFingerOnEachPedal) {
    data().levelDatas[3].trapDetail.clear();
    data().player.nitroCollected = 1;
    Play("race Mission level=4");
    const auto touch = [](int finger, const std::string& path, Touch::Phase phase) {
        // The point is worked out from where the button is on the screen now, so the touch goes
        // through the real layout as a finger would.
        Input::PostTouch(finger, phase, UiInspection::ScreenPointOf(*FindElement("UIIngame." + path)));
    };
    const VehicleStandardInput& driver = race().player->vehicleStandardInput;
    const auto across = [&driver] { return driver.transform().position().x - driver.currentPos().Position.x; };

    // Finger 1 stays on the gas while finger 2 steers, and later while the nitro is tapped, so the
    // touches must be told apart by their number.
    touch(1, "gasBtn", Touch::Phase::Began);
    Play("wait 5");
    EXPECT_GT(race().displayedSpeed(), 120);
    const float x = across();
    touch(2, "rightSteerBtn", Touch::Phase::Began);
    Play("wait 0.5");
    touch(2, "rightSteerBtn", Touch::Phase::Ended);
    // The place across the road is compared, not the world x, which changes on a bend even without
    // steering.
    EXPECT_GT(across(), x + 1);

    Play("tap UIIngame.nitroBtn\nwait 0.1");
    EXPECT_TRUE(race().isBoosting());
    EXPECT_EQ(data().nitroCollection(), 0);
    Play("wait 6");
    touch(1, "gasBtn", Touch::Phase::Ended);
    // The speed is read after the gas is let go and before the brake is pressed, so the drop of
    // more than 30 belongs to that one second of braking.
    const int speed = race().displayedSpeed();
    touch(1, "brakeBtn", Touch::Phase::Began);
    Play("wait 1");
    touch(1, "brakeBtn", Touch::Phase::Ended);
    EXPECT_LT(race().displayedSpeed(), speed - 30);
}

TEST_F(RaceTest, AWordIsSpeltAcrossPooledRoadAndNearMissesGoOnCounting) {
    // Word and number are read before the race, because completing the word moves the player on to
    // the next.
    const std::string word = data().currentWordData();
    const int wordId = data().player.currentWordID;
    Play("race Endless map=Desert theme=Day");
    ASSERT_TRUE(DriveUntil([&] { return IsTextVisible("Word hunt complete: " + word); }, 120));
    EXPECT_EQ(data().player.currentWordID, wordId + 1);

    // By now nearly every car met has been passed before.
    ASSERT_TRUE(DriveUntil([] { return race().distance() > 6000; }, 200));
    const int nearMisses = data().player.totalHighrisk;
    ASSERT_TRUE(DriveUntil([] { return race().distance() > 7000; }, 40));
    // Five more near misses within a kilometre show that cars used a second time are counted
    // again.
    EXPECT_GE(data().player.totalHighrisk, nearMisses + 5);
    // The number of cars kept stays under 120 after 7000 of road, so they are reused rather than
    // added without end.
    EXPECT_LT(race().aISpawn.aiManager.gameObject().children().size(), 120);
    Play("expect race.respawns == 0");
}

TEST_F(RaceTest, ACrashIsRevivedForNothingInTheFirstMissionAndAgainstARival) {
    for (const std::string mode : {"Mission level=1", "Dual", "Event"}) {
        Play("race " + mode);
        {
            RaceBot bot;
            bot.reckless = true;
            // The bot acts first and the race is asked afterwards, so the wait ends on the crash
            // itself. Driving recklessly is what brings the crash about.
            ASSERT_TRUE(playtest->WaitUntil([&] { return bot.Act(), !race().isRace(); }, 30)) << mode;
        }
        // The time limit is noted after the crash, to show that the revival does not change it.
        const float limit = race().clock().maxTime;
        // After 2.4 seconds the race is on again without the fail screen, and the car still cannot
        // be hurt. Another 2.5 seconds of driving end that protection.
        Play("wait 2.4\nexpect screens == UIIngame");
        EXPECT_TRUE(race().isRace()) << mode;
        EXPECT_TRUE(race().player->vehicleController.isImmortal);
        EXPECT_EQ(race().clock().maxTime, limit);
        Play("drive 2.5");
        EXPECT_FALSE(race().player->vehicleController.isImmortal);
        Play("tap UIIngame.pauseBtn\nsettle");
    }
}

TEST_F(RaceTest, NoLetterIsPlacedWhileNoPlaceIsQueued) {
    for (auto& [difficulty, parts] : data().levelEndlessDatas) {
        // The parts are taken by reference, so the places for letters are emptied in the race's
        // own data, for each difficulty.
        for (LevelDataEndless& part : parts) part.wordPosDetail.clear();
    }
    Play("race Endless\ndrive 20");
    EXPECT_EQ(data().player.currentLetterID, 0);
}

TEST_F(RaceTest, TrafficStandsWhereItWillBeMetAtItsTrap) {
    // Pattern 7 has cars in the two outer lanes.
    data().levelDatas[7].trapDetail = {{.trapIndex = 7, .trapPosition = 20, .trapSpec = "91004"}};
    data().levelResultDatas.missionResult.loseCrash.Set(data().currentLevelCustomConfig().crashCount + 3, SetUpRight());
    Play("race Mission level=8");
    const auto& lanes = race().aISpawn.aiManager.listAI();
    const float startLine = race().tuning.distanceFromStartPoint;

    // Checking the size first matters, because taking the front of an empty lane is undefined.
    ASSERT_EQ(lanes.at(1).size(), 1);
    EXPECT_EQ(lanes.at(1).front()->botType(), BotType::Turn);
    EXPECT_NEAR(lanes.at(1).front()->distanceTravel, startLine + 120 * 1.3f, 1);
    ASSERT_EQ(lanes.at(3).size(), 1);
    EXPECT_TRUE(lanes.at(3).front()->isReverse);
    // The car facing the other way stands farther off: 280 times 1.3 is 364 past the start line,
    // against 156 for the first car.
    EXPECT_NEAR(lanes.at(3).front()->distanceTravel, startLine + 280 * 1.3f, 1);
}

TEST_F(RaceTest, TheDestroyStepWaitsForTheArrowThatItPointsAt) {
    ReachTheDestroyStep(ControlVihecle::Right);
    // Neither waiting nor sending the game to the background and back may end the step or open
    // another screen over it.
    Play("wait 4\nbackground\nforeground\nexpect screens == UIIngame\nexpect time.scale == 0");
    // Either side may be the one asked for, so both arrows are pressed: the wrong one does nothing
    // and the right one ends the step.
    Play("key Left down\nkey Left up\nkey Right down\nkey Right up");
    ExpectTheRammingToFollow();
}

// A player who does not know what to do is shown it done, as with tilt steering, rather than left in a stopped race.
TEST_F(RaceTest, TheDestroyStepWithButtonsEndsByItselfAfterSixSeconds) {
    ReachTheDestroyStep(ControlVihecle::Right);
    // The game's time stands still here, so the step must count its six seconds in real time. It
    // still holds after 5.5.
    Play("wait 5.5\nexpect time.scale == 0");
    ExpectTheRammingToFollow();
}

TEST_F(RaceTest, TheDestroyStepEndsOnATiltToItsSideOnly) {
    ReachTheDestroyStep(ControlVihecle::TiltSteering);
    const Transform& phone = FindElement("UIIngame.phone")->transform();
    // The picture of the phone needs a moment to lean before its direction can be read.
    Play("wait 0.4");
    // When the phone's right side points up, it leans to the left, which is a negative tilt.
    const bool isLeft = phone.right().y > 0;
    // The wrong side comes first and must leave the race stopped. For a lean to the left that is
    // 0.5, and then -0.5 ends the step. The final 0 levels the device so that it does not go on
    // steering.
    Play(isLeft ? "tilt 0.5" : "tilt -0.5");
    Play("wait 2\nexpect time.scale == 0");
    Play(isLeft ? "tilt -0.5\ntilt 0" : "tilt 0.5\ntilt 0");
    ExpectTheRammingToFollow();
}

TEST_F(RaceTest, LeavingInSlowMotionRestoresTime) {
    // Each entry brings on slow motion in its own way, and each gets a race of its own below.
    const std::function<void()> slowDowns[]{
        [] { race().hud.ShowTutorialPlayerDead(); },
        [] { race().CamDestroyAnim(race().player->transform().position() + Axis::Right, false); },
    };
    for (const auto& slowDown : slowDowns) {
        Play("race Mission level=2");
        slowDown();
        // The race is left only once time really has slowed down; otherwise the checks below would
        // pass without testing anything.
        ASSERT_TRUE(playtest->WaitUntil([] { return Time::scale() < 0.2f; }, 2));
        route().garage().PrepareGarage();
        Play("await UIHome\nexpect time.scale == 1\nexpect time.step == 0.02\nsettle");
    }
}

// The nitro lesson waits for a quarter of the clock, and its talk and its step spend none of it. Its talk comes over
// its step, with the button in view and the race slowed. A crash during it costs nothing, and the step comes again
// as the race goes on; a race that is left first brings it again in the next, with its step alone.
TEST_F(RaceTest, ALessonCostsNoTimeComesOnlyWithTimeToSpareAndIsTalkedThroughOnce) {
    data().player.currentLevel.Set(4, SetUpRight());
    data().player.tutorialSaveData &= ~(1 << static_cast<int>(TutorialID::UseNitro));
    data().UpdateBoolSaveListFromSaveData();
    data().levelDatas[3].trapDetail.clear();
    data().levelDatas[3].maxTime = 200;
    data().levelDatas[3].length = 5000;
    // The two conditions differ on purpose: the talk is a popup of its own, while the step is part
    // of the race display and may come without it.
    const auto talking = [] { return std::ranges::count(ShownScreens(), "PopIntroGame") > 0; };
    const auto teaching = [&] { return talking() || race().hud.isUseTutorial(); };

    Play("race Mission level=4");
    ASSERT_TRUE(DriveUntil([] { return race().distance() > 450; }, 60));
    // With 80 percent of the clock used, only a fifth is left, less than the quarter that the
    // lesson needs, so five more seconds of driving must not bring it.
    race().SetRaceTime(race().clock().maxTime * 0.8f);
    EXPECT_FALSE(DriveUntil(teaching, 5));
    EXPECT_GT(race().distance(), 600);

    Play("wait 0.1");  // past the bot's last press of the nitro key
    // Adding a whole clock's length puts the time left far above a quarter, and the lesson follows
    // within a second.
    race().AddTime(race().clock().maxTime);
    ASSERT_TRUE(playtest->WaitUntil(talking, 1));
    Play("expect-text SHIFT\nexpect time.scale == 0.1");
    const float raceTime = race().clock().raceTime;
    Play("wait 2");
    // The clock must stand completely still. If it merely ran at the slowed scale of 0.1, these
    // two seconds would still cost 0.2.
    EXPECT_EQ(race().clock().raceTime, raceTime);
    // The car is crashed in the middle of the talk. The fail screen must stay away, and the step
    // must return once the race runs again.
    GameController::Instance()->OnDead(0);
    Play("wait 3");
    EXPECT_THAT(ShownScreens(), testing::Not(testing::Contains("UILose")));
    ASSERT_TRUE(playtest->WaitUntil([] { return race().isRace() && race().hud.isUseTutorial(); }, 5));
    Play("expect-text SHIFT");
    // The race is left before the nitro is fired, so the lesson is still open for the next race.
    route().garage().PrepareGarage();
    Play("await UIHome\nsettle");

    Play("race Mission level=4");
    ASSERT_TRUE(DriveUntil(teaching, 40));
    // The talk was heard in the first race, so the second one shows the step alone.
    EXPECT_FALSE(talking());
    Play("expect-text FIRE THE NITRO");
    const float stepTime = race().clock().raceTime;
    Play("wait 3");
    EXPECT_EQ(race().clock().raceTime, stepTime);
    // Firing the nitro is what marks the lesson as learnt.
    Play("key Shift down\nkey Shift up");
    EXPECT_TRUE(data().GetTutorialStatus(TutorialID::UseNitro));
}

// At 500 m of a 700 m mission the nitro lesson, slowed as it is, would still end at the finish: it waits for a race
// with road enough.
TEST_F(RaceTest, ALessonThatWouldMeetTheFinishWaitsForARaceWithRoadEnough) {
    data().player.currentLevel.Set(4, SetUpRight());
    data().player.tutorialSaveData &= ~(1 << static_cast<int>(TutorialID::UseNitro));
    data().UpdateBoolSaveListFromSaveData();
    data().levelDatas[3].trapDetail.clear();
    data().levelDatas[3].maxTime = 200;
    data().levelDatas[3].length = 70;  // in lengths of a traffic car's slot: 700 m

    Play("race Mission level=4");
    ASSERT_EQ(race().roadLeft(), 700);
    // The drive stops at the lesson or at the finish, whichever comes first. Stopping with the
    // race still unfinished would mean that the lesson came, and that is the case refused here.
    EXPECT_FALSE(DriveUntil([] { return race().hud.isUseTutorial() || race().isComplete(); }, 60) &&
                 !race().isComplete());
    EXPECT_FALSE(data().GetTutorialStatus(TutorialID::UseNitro));
}

TEST_F(RaceTest, TheOffersForAHardLevelStartItAgain) {
    Play("race Mission level=4");
    const float limit = race().clock().maxTime;
    // The offer is started directly, so the test need not lose the level first.
    race().StartSequence(race().hud.ShowLevelHard());
    Play("wait 0.5\nexpect-layout\ntap UIIngame.btnExtraTime\nawait RewardedAdScreen 5\nwait 4");
    // The ad has paid, but the level has gone back to its start and waits for GO, so the race is
    // not running yet.
    EXPECT_FALSE(race().isRace());
    AwaitGo(*playtest);
    // The restarted level has 30 seconds more than before, on a clock that begins again from zero.
    EXPECT_EQ(race().clock().maxTime, limit + 30);
    EXPECT_LT(race().clock().raceTime, 0.1f);

    // The player's car is kept for comparison, because the next offer puts a faster one in its
    // place for the race without unlocking it.
    const CarModel* ownCar = race().currentCarModel;
    race().StartSequence(race().hud.ShowLevelHard());
    Play("tap UIIngame.btnExtraSpeed\nawait UILoading 10\nwait 1");
    AwaitGo(*playtest);
    EXPECT_GT(race().currentCarModel->maxSpeed().value, ownCar->maxSpeed().value);
    EXPECT_FALSE(race().currentCarModel->Unlock);

    race().StartSequence(race().hud.ShowSuperCarInfor(true, race().currentCarModel));
    race().StartSequence(race().hud.ShowSelectControlUI());
    Play("wait 0.5\nexpect-text SUPER CAR\ntap UIIngame.btnTilt\nwait 6");
    EXPECT_EQ(data().player.controlVihecle, ControlVihecle::TiltSteering);
    EXPECT_TRUE(race().isRace());
    // Choosing tilt has to take the steering buttons off the display as well as change the
    // setting.
    EXPECT_FALSE(FindElement("UIIngame.leftSteerBtn"));
}

TEST_F(RaceTest, TheCurvedWorldBendsTheViewAndItsFollowers) {
    // The race is paused so that the camera stays where it is while the follower's distance from
    // it is measured.
    Play("race Mission level=2\ntap UIIngame.pauseBtn\nwait 1");
    CurvedWorld& world = *CurvedWorld::Instance();
    world.SetCurvedValue({2, -1});
    world.SetDistanceValue(4);
    EXPECT_EQ(Environment::current()->atmosphere.bendStart, 4);

    GameObject& follower = GameObject::Create("Follower");
    follower.transform().SetPosition({0, 0, race().cameraController.transform().position().z + 20});
    follower.AddComponent<CurvedTransform>();
    Play("wait 0.1");
    // At 20 units ahead of the camera each axis is moved by a tenth of its curve value: 2 gives
    // 0.2 and -1 gives -0.1.
    EXPECT_NEAR(follower.transform().position().x, 0.2f, 0.01f);
    EXPECT_NEAR(follower.transform().position().y, -0.1f, 0.01f);

    world.UseCurvedWorld(false);
    // Switching the effect off has to clear the bend in the environment too, or the view would
    // stay curved.
    EXPECT_EQ(Environment::current()->atmosphere.bend, Vec2{0});
}

// What the garage sold is what the race car wears, and the rival of a Dual carries the player's plate too.
TEST_F(RaceTest, WhatIsBoughtIsWornInTheRaceAndBothCarsCarryThePlayersPlate) {
    // Buys a spoiler and a rim and changes the plate through the real screens, then goes straight
    // to a Dual. The short waits let each tab come in before its cells are tapped.
    Play(R"(set diamondCollected 100
        tap UIHome.btnGarage
        await UIGarage
        tap UIGarage.btnCustomize
        await UICustomize
        tap UICustomize.tabSpoiler
        wait 0.6
        tap UICustomize.cell2
        tap UICustomize.btnBuy
        tap UICustomize.tabRim
        wait 0.6
        tap UICustomize.cell4
        tap UICustomize.btnBuy
        tap UICustomize.tabPlate
        wait 0.6
        tap UICustomize.btnChangeText
        wait 0.5
        type road66
        tap UICustomize.btnApply
        settle
        race Dual)");
    const auto partsIn = [](const GameObject* slot) {
        std::vector<std::string> names;
        for (const GameObject* part : slot->children()) {
            // Parts that are in the slot but hidden are left out, so the result is what can be
            // seen on the car.
            if (part->activeInHierarchy()) names.push_back(part->name());
        }
        return names;
    };
    // Both cars are used through pointers below, and the test has to stop here if either is not
    // there.
    ASSERT_TRUE(race().player && race().aiPlayer);
    const CarVisual& worn = race().player->visual;
    // The second cell was bought, which is index 1 in the list; the rim from cell 4 is likewise
    // index 3, and each wheel must show it.
    EXPECT_THAT(partsIn(worn.spoilerSlot), testing::ElementsAre(data().spoilerData.listSpoilers.at(1).model));
    EXPECT_EQ(data().CurrentCar().CurrentRimIndex, 4);
    for (const WheelVisual& wheel : worn.wheels) {
        EXPECT_THAT(partsIn(wheel.rimSlot), testing::ElementsAre(data().rimData.listRims.at(3).model));
    }
    // The text was typed in small letters and appears on the plate in capitals.
    EXPECT_EQ(worn.plateNumber->text(), "ROAD66");
    EXPECT_EQ(race().aiPlayer->visual.plateNumber->text(), "ROAD66");
}

}  // namespace
}  // namespace nm
