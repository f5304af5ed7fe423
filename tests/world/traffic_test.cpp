/*
 * Plays scripted stretches of road frame by frame and checks how traffic cars and a
 * computer-driven rival behave around the player. Most tests build a road, start the player at a
 * set speed with the throttle key held, place cars by lane and distance, then run until a
 * condition holds. Outcomes are read from the cars, from the lane lists and pool of race->traffic,
 * and from race->told, the list of what the race was told. Tests that go through several cases
 * build a new road for each one. Two plain tests check formulas without a race.
 */
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "track_test.h"
#include "world/vehicles/ai_vehicle_input.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the traffic and the rival tests, which use it under the name RivalTest.
class TrafficTest : public TrackTest {
protected:
    // At a steady speed.
    VehiclePropManager& Cruise(float speed, float x) {
        BuildStraightRoad();
        // The top speed is then set to the starting speed, so the held Up key keeps the player
        // there instead of speeding it up.
        VehiclePropManager& car = StartPlayer(FastestCar, speed, x);
        car.vehicleController.maxSpeedOrigin = speed;
        Input::PostKey(Key::Up, true);
        return car;
    }

    // Positive while the car is in front of the player, negative once it has been passed.
    float Ahead(const AIController& car) const {
        return car.distanceTravel - race->player->vehicleStandardInput.realDistanceTravel();
    }
};

// Each row is one contact: how the cars meet, at what speed, with which race flag set, what
// becomes of the traffic car and what the race hears of it.
TEST_F(TrafficTest, ContactTable) {
    enum Hit { Rear, Side, HeadOn };
    enum Fate { Flies, Stays, Bumped };
    struct Case {
        Hit hit;
        float speed;
        // Names the one flag of the race that is switched on for this row; nullptr leaves them all
        // as they are.
        bool TrackRace::*state;
        Fate fate;
        // The whole list in order, so an extra or missing message fails the row too.
        std::vector<std::string> told;
        float specialFactor = 1;
    };
    const Case cases[] = {
        {Rear, 20, &TrackRace::inTutorial, Flies, {"destroyed right", "camera", "tutorial"}},
        {Side, 45, nullptr, Flies, {"destroyed right", "camera"}},
        {Side, 45, &TrackRace::shielded, Flies, {"destroyed right", "camera"}},
        {Rear, 45, nullptr, Flies, {"destroyed right", "camera"}, 1.5f},
        {Rear, 45, &TrackRace::boosting, Flies, {"destroyed right"}},
        {HeadOn, 100, &TrackRace::boosting, Flies, {"destroyed right"}},
        {HeadOn, 45, &TrackRace::shielded, Stays, {}},
        {HeadOn, 20, nullptr, Stays, {"dead -42"}},
        {Rear, 45, nullptr, Stays, {"dead 42"}},
        {Rear, 100, nullptr, Stays, {"dead 42"}},
        {Rear, 25, nullptr, Bumped, {}},
        {Side, 25, nullptr, Bumped, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // For a side hit the player drives 2.3 m to the left of the lane's middle, clear of the
        // car until it steers. Otherwise it is only 0.3 m off and runs straight into it.
        VehiclePropManager& player = Cruise(each.speed, LaneX(1) - (each.hit == Side ? 2.3f : 0.3f));
        if (each.state) (*race).*each.state = true;
        AIController& car = PlaceTraffic(1, 140, BotType::A, each.hit == HeadOn);
        car.factorForCarSpecial = each.specialFactor;
        if (each.hit == Side) {
            // Steering right only from 4.2 m away makes the flanks meet; any earlier and the
            // player would slip in behind the car.
            ASSERT_TRUE(RunUntil([&] { return Ahead(car) < 4.2f; }));
            Input::PostKey(Key::Right, true);
        }
        ASSERT_TRUE(RunUntil([&] { return car.aiTrigger(); }));
        Input::PostKey(Key::Right, false);
        // Taken at the moment of contact, so that the distance below is what the hit alone did in
        // 0.2 s.
        const Vec3 place = car.transform().position();
        Run(0.2f);

        EXPECT_EQ(race->told, each.told);
        // These three checks tell the fates apart. A car that flies is high up and over a metre
        // away. The other two stay within a metre, and of them only a bumped one has stopped being
        // a trigger.
        EXPECT_EQ(car.transform().position().y > 0.8f, each.fate == Flies);
        EXPECT_EQ(car.boxCollider.isTrigger(), each.fate == Stays);
        EXPECT_EQ(glm::distance(car.transform().position(), place) < 1, each.fate != Flies);
        // A bump brings the player down to about 2, while every other contact leaves its speed
        // alone. The tolerance grows with speed: 25 allows 25 * 0.03 + 1.5 = 2.25, and 100 allows
        // 4.5.
        EXPECT_NEAR(player.vehicleController.speed(), each.fate == Bumped ? 2 : each.speed, each.speed * 0.03f + 1.5f);

        // However it went, the car comes back from the pool as good as new.
        ASSERT_TRUE(RunUntil([&] { return !car.gameObject().activeSelf(); }, 3));
        // Comparing addresses proves that this is the wrecked car used again, now in another lane,
        // and not a new one.
        ASSERT_EQ(&PlaceTraffic(3, player.vehicleStandardInput.realDistanceTravel() + 100), &car);
        Run(0.2f);
        // A leftover Rigidbody or a solid collider would carry the last hit over into the car's
        // next use.
        EXPECT_TRUE(car.isActive() && car.boxCollider.isTrigger() && !car.GetComponent<Rigidbody>());
        EXPECT_GT(car.transform().up().y, 0.99f);
        EXPECT_FALSE(race->gameObject().sceneRoot().Find(car.visual.looseWheel->name())->activeInHierarchy());
    }
}

// The contact itself still happens, as aiTrigger shows, but with racing switched off the race is
// told nothing. A head-on hit at 20 during a race reports a death.
TEST_F(TrafficTest, ContactOutsideARaceHasNoOutcome) {
    Cruise(15, LaneX(1));
    AIController& car = PlaceTraffic(1, 140, BotType::A, true);
    Run(0.1f);
    race->racing = false;
    ASSERT_TRUE(RunUntil([&] { return car.aiTrigger(); }));
    EXPECT_THAT(race->told, IsEmpty());
}

TEST_F(TrafficTest, CarsWakeAheadKeepPaceAndAreDroppedBehind) {
    Cruise(50, LaneX(0));
    AIController& along = PlaceTraffic(1, 400);
    AIController& oncoming = PlaceTraffic(3, 800, BotType::C, true);
    Run(0.1f);
    // Placed but still far away, a car is neither drawn nor able to collide.
    EXPECT_FALSE(along.visual.root->activeSelf() || along.boxCollider.enabled());

    // Both distances are six seconds before the meeting. With the player at 50 and the cars at 20,
    // the gap to the car ahead closes at 30, and 180 / 30 = 6; the oncoming one closes at 70, and
    // 420 / 70 = 6.
    for (auto [car, distance] : {std::pair{&along, 180}, {&oncoming, 420}}) {
        ASSERT_TRUE(RunUntil([car = car] { return car->isActive(); }));
        EXPECT_NEAR(Ahead(*car), distance, 2.5);
        // Traffic drives at 0.4 of the player's speed: 0.4 * 50 = 20.
        EXPECT_NEAR(car->speed, 20, 0.1);
    }
    EXPECT_LT(oncoming.transform().forward().z, -0.99f);
    // From 180 m ahead to 30 m behind is 210 m, which takes 7 s at a closing speed of 30, well
    // within the limit.
    ASSERT_TRUE(RunUntil([&] { return !along.gameObject().activeSelf(); }, 20));
    EXPECT_NEAR(Ahead(along), -30, 2);
    // The pool is kept by type: no Turn car has been dropped, so there is none to give, while the
    // dropped A car comes back as the same object.
    EXPECT_EQ(race->traffic.GetFromPool(BotType::Turn), nullptr);
    EXPECT_EQ(race->traffic.GetFromPool(BotType::A), &along);
}

TEST_F(TrafficTest, CarMovesEvenlyInEveryFrameAcrossAPathChange) {
    BuildRoad(WindingRoad());
    VehiclePropManager& player = StartPlayer(SlowestCar, 43, LaneX(0));
    Input::PostKey(Key::Up, true);
    // Starting 40 m short of the second waypoint, the car crosses from one path to the next while
    // its steps are being measured.
    const AIController& car = PlaceTraffic(2, race->road.waypointList[1].distanceOffset - 40);
    ASSERT_TRUE(RunUntil([&] { return car.isActive(); }, 40));
    Step(3);
    // Worked out once, before the loop, so the player has to hold its speed through all 280
    // frames.
    const float stride = 0.4f * player.vehicleController.speed() * Engine::FrameLength;
    for (int frame = 0; frame < 280; ++frame) {
        const PreciseVec3 last = car.transform().precisePosition();
        Step();
        // A jump or a pause where the paths join would show as one frame whose step is off by more
        // than 5 mm.
        ASSERT_NEAR(glm::distance(car.transform().precisePosition(), last), stride, 0.005) << frame;
    }
}

TEST_F(TrafficTest, LanesStayOrderedAndLinkedAndThePoolIsCapped) {
    Cruise(20, LaneX(0));
    AIManager& traffic = race->traffic;
    traffic.maxPoolCount = 1;
    // Placed out of order on purpose: 900, 700, 800. StartGame has to sort them.
    AIController& far = PlaceTraffic(1, 900);
    AIController& near = PlaceTraffic(1, 700);
    AIController& middle = PlaceTraffic(1, 800);
    AIController& first = PlaceTraffic(2, 700, BotType::A, true);
    AIController& second = PlaceTraffic(2, 800, BotType::A, true);
    race->StartSequence(traffic.StartGame(race->player->vehicleController));
    EXPECT_THAT(traffic.listAI().at(1), ElementsAre(&near, &middle, &far));
    // The next car is the next one in the direction of travel. Oncoming cars drive towards smaller
    // distances, so the car at 800 follows the one at 700.
    EXPECT_EQ(second.nextBot.get(), &first);

    // The car is not in lane 0, so asking for it there must change nothing.
    traffic.RemoveMember(0, middle);
    EXPECT_EQ(near.nextBot.get(), &middle);
    // Taken out of its own lane, the car leaves its neighbours linked to each other. It also fills
    // the pool, which holds one.
    traffic.RemoveMember(1, middle);
    EXPECT_EQ(near.nextBot.get(), &far);
    // This reference reads as empty once its car has been destroyed, which is how the test sees
    // that the second car did not fit into the pool.
    const Ref<AIController> surplus = far;
    traffic.RemoveMember(1, far);
    Step();
    EXPECT_FALSE(surplus || near.nextBot);
}

TEST_F(TrafficTest, CarHaltsBehindAnotherAndForgetsThatWhenRearmed) {
    Cruise(20, LaneX(0));
    AIController& behind = PlaceTraffic(2, 200);
    // Only 4 m ahead in the same lane, so the first car must wait.
    PlaceTraffic(2, 204);
    Run(1.9f);
    // Exactly equal: the car has not crept forward at all after 1.9 s. By 2.2 s it is moving
    // again.
    EXPECT_EQ(behind.distanceTravel, 200);
    Run(0.3f);
    EXPECT_GT(behind.distanceTravel, 200);

    AIController& turning = PlaceTraffic(0, 180, BotType::Turn);
    // Lane 1 is where a Turn car from lane 0 is heading, so this one blocks it during its turn.
    PlaceTraffic(1, 183);
    race->StartSequence(race->traffic.StartGame(race->player->vehicleController));
    ASSERT_TRUE(RunUntil([&] { return turning.isDeceleration() && turning.isTurning(); }, 1));
    // Starting the car again at another distance must clear both states, or a pooled car would
    // begin its next run braking or turning.
    turning.StartGame(race->player->vehicleStandardInput, race->road, 900, 0);
    EXPECT_FALSE(turning.isDeceleration() || turning.isTurning());
}

TEST_F(TrafficTest, TurnCarSignalsAndSteersIntoTheOtherLaneOfItsPair) {
    struct Case {
        int lane, newLane;
        bool oncoming, signalsLeft;
    };
    // Lanes 0 and 1 form one pair, 2 and 3 the other. Lane numbers rise from right to left, so
    // going from 0 to 1 is a move to the left; for oncoming cars, which face the other way, 2 to 3
    // is a move to their right.
    for (Case each : {Case{0, 1, false, true}, {1, 0, false, false}, {2, 3, true, false}, {3, 2, true, true}}) {
        SCOPED_TRACE(each.lane);
        // The player keeps to the outer lane of the other pair, out of the way of the turn.
        Cruise(40, LaneX(each.oncoming ? 0 : 3));
        AIController& car = PlaceTraffic(each.lane, 320, BotType::Turn, each.oncoming);
        const GameObject& blinker = *(each.signalsLeft ? car.visual.leftBlinker : car.visual.rightBlinker);
        ASSERT_TRUE(RunUntil([&] { return blinker.activeSelf(); }));
        ASSERT_TRUE(RunUntil([&] { return car.isTurning(); }));
        EXPECT_NEAR(Ahead(car), each.oncoming ? 180 : 60, 2);
        // The car is listed in its new lane as soon as the turn begins, not when it ends.
        EXPECT_THAT(race->traffic.listAI().at(each.newLane), ElementsAre(&car));

        // The sign of the sideways move along x. From lane 0 to 1 it is -1, and the nose must then
        // point to negative x.
        const float side = each.lane - each.newLane;
        Run(1.75f);
        EXPECT_GT(car.transform().forward().x * side, 0.05f) << "its nose leads";
        // With the 1.75 s already run, the whole turn takes 3 s.
        EXPECT_NEAR(SecondsUntil([&] { return !car.isTurning(); }), 1.25, 0.06);
        // The car ends one metre short of the middle of the new lane, on the side it came from.
        EXPECT_FLOAT_EQ(car.xPos, LaneX(each.newLane) - side);
        EXPECT_FALSE(blinker.activeSelf());
    }
}

TEST_F(TrafficTest, TutorialAutopilotRamsItsTarget) {
    VehiclePropManager& player = Cruise(35, LaneX(1));
    AIController& car = PlaceTraffic(0, 118);
    race->inTutorial = true;
    // Raises the top speed from 35 to 43, so that the player gains speed on its way to the target.
    player.vehicleController.maxSpeedOrigin = player.vehicleController.maxSpeedForward = 43;
    Step(2);
    // No steering key is pressed in this test: the target alone has to bring the player over from
    // lane 1 to lane 0.
    player.vehicleStandardInput.SetTarget(car.transform());
    ASSERT_TRUE(RunUntil([&] { return car.aiTrigger(); }, 2));
    EXPECT_THAT(race->told, testing::Contains("tutorial"));
}

// Plays the same race twice from a fresh start and compares digests of the engine's state, so
// anything that differs between runs fails it.
TEST_F(TrafficTest, SameSeedAndKeysGiveTheSameWrecks) {
    const auto play = [this] {
        RestartAndLoad();
        Cruise(60, LaneX(1));
        race->boosting = true;
        for (int row = 0; row < 12; ++row) PlaceTraffic(row % 2, 140 + row * 30.f);
        Run(6);
        Input::PostKey(Key::Right, true);
        Run(3);
        // Without some wrecks, equal digests would prove little.
        EXPECT_GE(race->told.size(), 2u);
        return engine->Digest();
    };
    EXPECT_EQ(play(), play());
}

using RivalTest = TrafficTest;

// The share is 1 - 0.0012 * lead down to a lead of -10, and 1 - 0.0024 * lead beyond it: -11 gives
// 1.0264. A lead of 600 would give 0.28 and is held at 0.4; -1000 would give 3.4 and is held at 2.
TEST(RubberBand, PullsTwiceAsHardFromBehindWithinLimits) {
    for (auto [lead, share] : {std::pair{100.f, 0.88f}, {-10, 1.012f}, {-11, 1.0264f}, {600, 0.4f}, {-1000, 2}}) {
        EXPECT_FLOAT_EQ(AIVehicleInput::RubberBand(lead), share) << lead;
    }
}

// The first row is asin(6 / 10) = 36.87 degrees. In the last, 6 / 4.3 is more than 1 and has no
// arcsine, so the angle must come out as zero and not as NaN.
TEST(TrafficSensors, SideCheckForAnObstacleBesideTheCarRunsStraightAhead) {
    for (auto [distance, reach, angle] : {std::tuple{10.f, 20.f, 36.87f}, {14, 20, 0}, {4.3f, 8, 0}}) {
        EXPECT_NEAR(TrafficSensors::SideAngle(distance, 6, reach), angle, 0.01f) << distance << " of " << reach;
    }
}

TEST_F(RivalTest, RubberBandHoldsASlowerRivalAtAFixedGap) {
    BuildRoad(WindingRoad());
    const VehiclePropManager& player = StartPlayer(SlowestCar, 43, LaneX(1));
    const VehiclePropManager& rival = StartRival(0.8f, 34, LaneX(2));
    Input::PostKey(Key::Up, true);
    // Long enough for the rival to fall back from its start beside the player until the gap
    // settles: 0.25 / 0.0024 is about 104 m.
    Run(90);
    // Where 0.8 (1 + 0.0024 gap) = 1.
    EXPECT_NEAR(player.vehicleStandardInput.realDistanceTravel() - rival.vehicleStandardInput.realDistanceTravel(), 104,
                3);
}

TEST_F(RivalTest, RivalPassesTrafficOnTheWindingRoad) {
    for (int carId : {SlowestCar, 12, FastestCar}) {
        SCOPED_TRACE(carId);
        BuildRoad(WindingRoad(ModeOption::Dual, carId));
        VehiclePropManager& player = StartPlayer(carId, 30, 7.9f);
        const VehiclePropManager& rival = StartRival(1, 30, LaneX(2));
        // The player goes through the traffic untouched, so that only the rival's driving is
        // tested.
        player.GetComponent<Collider>()->SetEnabled(false);
        Input::PostKey(Key::Up, true);
        // Rows of one car or two, in every lane.
        for (int row = 0; row < 30; ++row) {
            const int lane = Random::game().Range(0, 4);
            PlaceTraffic(lane, 250 + row * 80.f, row % 5 ? BotType::A : BotType::C);
            // Two lanes on from the first car, so the two never share a lane.
            if (row % 3 == 0) PlaceTraffic((lane + 2) % 4, 250 + row * 80.f, BotType::B);
        }
        int crashes = 0, dodges = 0;
        // The last row stands at 250 + 29 * 80 = 2570 m, so 2900 lies beyond all the traffic.
        for (bool wasDead = false, wasSteering = false; rival.vehicleStandardInput.realDistanceTravel() < 2900;
             Step()) {
            const VehicleStandardInput& driver = rival.vehicleStandardInput;
            // Counts only the frame in which the state begins: exchange gives the value of the
            // frame before while storing the new one.
            crashes += !std::exchange(wasDead, driver.isDead) && driver.isDead;
            dodges += !std::exchange(wasSteering, driver.steerInput != 0) && driver.steerInput != 0;
        }
        // Few crashes alone might be luck; the dodges show that the rival steered.
        EXPECT_GE(dodges, 5);
        EXPECT_LE(crashes, 1);
        EXPECT_EQ(rival.vehicleStandardInput.respawnCount(), 0);
    }
}

TEST_F(RivalTest, RivalBumpsWhenSlowAndCrashesAndRecoversWhenFast) {
    for (auto [speed, paused] : {std::pair{22.f, false}, {45.f, false}, {45.f, true}}) {
        SCOPED_TRACE(speed);
        Cruise(20, LaneX(0));
        VehiclePropManager& rival = StartRival(speed / 100, speed, LaneX(2));
        // With an empty mask the sensors see nothing, so the rival drives into the car instead of
        // around it.
        static_cast<AIVehicleInput&>(rival.vehicleStandardInput).sensors.layerMask = 0;
        const AIController& car = PlaceTraffic(2, 130);
        ASSERT_TRUE(RunUntil([&] { return car.aiTrigger(); }));
        // The race is told of the player's contacts, not of the rival's.
        EXPECT_THAT(race->told, IsEmpty());
        ASSERT_EQ(rival.vehicleStandardInput.isDead, speed > TrackRace::HighSpeed);
        if (!rival.vehicleStandardInput.isDead) {
            EXPECT_LT(rival.m_rigidbody.velocity.z, 3);
            continue;
        }
        // Set only after the crash: the recovery must take the same time in a paused race.
        race->paused = paused;
        EXPECT_NEAR(SecondsUntil([&] { return !rival.vehicleStandardInput.isDead; }), 1, 0.05);
        // The rival is alive again but not yet shown, and cannot be hurt for about 0.75 s more.
        EXPECT_FALSE(rival.visual.root->activeSelf());
        EXPECT_NEAR(SecondsUntil([&] { return !rival.vehicleController.isImmortal; }), 0.75, 0.07);
        EXPECT_TRUE(rival.visual.root->activeSelf());
        // Only in a race that goes on does the rival pick up speed again.
        EXPECT_EQ(rival.m_rigidbody.velocity.z > 5, !paused);
    }
}

TEST_F(RivalTest, RivalNeverRunsOutOfRoadAtEitherEnd) {
    Cruise(1, LaneX(0));
    VehiclePropManager& rival = StartRival(1.2f, 100, LaneX(2));
    rival.vehicleStandardInput.GameComplete();
    // Takes the rival out of the race while its car drives on, far ahead of a player who crawls at
    // 1.
    race->rival = nullptr;
    Run(60);
    EXPECT_LT(rival.vehicleStandardInput.realDistanceTravel(), race->road.endDistance());
    // A car that had run off the end of the road would have fallen below it.
    EXPECT_NEAR(rival.transform().position().y, 0, 0.1);

    // Now the other end: the player races away and the rival drops more than 250 m behind, yet
    // must still have road under it.
    Cruise(100, LaneX(0));
    const VehiclePropManager& straggler = StartRival(0.1f, 10, LaneX(2));
    Run(40);
    EXPECT_GT(straggler.vehicleStandardInput.realDistanceTravel(), race->road.startDistance());
    EXPECT_LT(straggler.transform().position().z, race->player->transform().position().z - 250);
    EXPECT_NEAR(straggler.transform().position().y, 0, 0.1);
}

}  // namespace
}  // namespace nm
