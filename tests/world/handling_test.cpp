/*
 * Measures how cars accelerate, swerve, brake and hold the road by pressing simulated keys and
 * reading the car's state frame by frame. The fixture's helpers build a new straight road, start a
 * car on it and return what they measured, so one measurement affects the next only through the
 * shared car data, which upgrades change. The other tests drive winding roads and check speed,
 * position and wheel contact on the way. Building a road releases the held keys, so keys are
 * posted after it.
 */
#include "engine/base/time.h"
#include "track_test.h"
#include "world/vehicles/input_manager.h"

namespace nm {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

auto Between(float low, float high) {
    return AllOf(Ge(low), Le(high));
}

class HandlingTest : public TrackTest {
protected:
    struct Swerve {
        float distance;   // across the road
        float seconds;    // until nine tenths of that were covered
        float swingBack;  // from its furthest
        float roll;       // at most
    };

    // Holds the right key for some frames, on a straight road at that speed.
    Swerve MeasureSwerve(int carId, float speed, int frames) {
        BuildStraightRoad();
        VehiclePropManager& car = StartPlayer(carId, speed, LaneX(3));
        // With the cap at the starting speed, holding the gas keeps the car at that speed instead
        // of accelerating it during the measurement.
        car.vehicleController.maxSpeedOrigin = speed;
        Input::PostKey(Key::Up, true);
        Run(0.5f);
        Input::PostKey(Key::Right, true);
        std::vector<float> track;
        float roll = 0;
        for (int frame = 0; frame < 150; ++frame) {
            // Releasing before the step makes the key act for exactly the given number of steps:
            // with 12, frames 0 to 11 steer and the rest let the car settle.
            if (frame == frames) Input::PostKey(Key::Right, false);
            Step();
            track.push_back(car.transform().position().x - LaneX(3));
            roll = std::max(roll, std::abs(DeltaAngle(0, car.transform().eulerAngles().z)));
        }
        // In a swerve to the right the last sample itself meets the condition, so the search finds
        // one. Index 0 is sampled after one step, hence the plus one: arrival at index 29 means 30
        // frames.
        const auto arrival = std::ranges::find_if(track, [&](float x) { return x >= 0.9f * track.back(); });
        return {track.back(), (arrival - track.begin() + 1) * Engine::FrameLength,
                std::ranges::max(track) - track.back(), roll};
    }

    float BrakingDistance() {
        BuildStraightRoad();
        const VehiclePropManager& car = StartPlayer(SlowestCar, 40);
        const float start = car.transform().position().z;
        Input::PostKey(Key::Down, true);
        // The limit is above zero because a brake that stays pressed goes over into reverse.
        RunUntil([&] { return car.vehicleController.speed() < 0.5f; });
        return car.transform().position().z - start;
    }

    float SecondsTo(float dial) {
        BuildStraightRoad();
        const VehiclePropManager& car = StartPlayer(SlowestCar);
        Input::PostKey(Key::Up, true);
        return SecondsUntil(
            [&] { return DialSpeed::FromMetresPerSecond(car.vehicleController.speed()).value >= dial; });
    }
};

TEST_F(HandlingTest, FirstCarTakesFourSecondsTo120AndTwelveToItsTop) {
    EXPECT_NEAR(SecondsTo(120), 4, 0.3);
    EXPECT_NEAR(SecondsTo(Model(SlowestCar).maxSpeed().value - 0.5f), 12, 0.8);
}

TEST_F(HandlingTest, LaneChangeIsQuickAtAnySpeedAndSettlesWithoutWobble) {
    for (auto [carId, speed] :
         {std::pair{SlowestCar, 25.f}, {SlowestCar, 43.f}, {12, 70.f}, {FastestCar, 40.f}, {FastestCar, 120.f}}) {
        SCOPED_TRACE(speed);
        Swerve swerve{};
        // Tries ever longer key presses, each on a new road, until one moves the car a full lane.
        // The checks below therefore judge the shortest press that changes lanes, or the 59-frame
        // one if none does.
        for (int frames = 12; swerve.distance < RoadLayout::LaneWidth && frames < 60; ++frames) {
            swerve = MeasureSwerve(carId, speed, frames);
        }
        EXPECT_THAT(swerve.seconds, Between(0.4f, 0.7f));
        EXPECT_LT(swerve.swingBack, 0.05f);
        // The lower bound matters too: the body has to lean visibly.
        EXPECT_THAT(swerve.roll, Between(1, 5));
    }
}

TEST_F(HandlingTest, EachUpgradeCanBeMeasured) {
    const float sprint = SecondsTo(160);
    const float swerve = MeasureSwerve(SlowestCar, 40, 30).distance;
    const float stop = BrakingDistance();
    // Model returns a reference into the shared data, so cars started from here on are upgraded.
    // The three baselines have to be taken before this.
    for (UpgradeItem& upgrade : Model(SlowestCar).listUpgrades) upgrade.CurrentLevel = upgrade.MaxLevel;
    EXPECT_LT(SecondsTo(160), sprint * 0.8f);
    EXPECT_GT(MeasureSwerve(SlowestCar, 40, 30).distance, swerve * 1.15f);
    EXPECT_LT(BrakingDistance(), stop * 0.9f);
}

TEST_F(HandlingTest, FastestCarHolds400AndItsLaneThroughEveryBendAndCrest) {
    for (size_t first = 0; first < LoadWaypointPaths().size(); first += 3) {
        BuildRoad(WindingRoad(ModeOption::Endless, first));
        const VehiclePropManager& car = StartPlayer(FastestCar, 100, LaneX(0));
        Input::PostKey(Key::Up, true);
        Run(0.5f);
        // Read once, because the end moves on as the road is recycled under the car and the loop
        // would chase it.
        const float end = race->road.endDistance();
        while (car.vehicleStandardInput.realDistanceTravel() < end) {
            Step();
            ASSERT_NEAR(Offset(car), LaneX(0), 0.5) << first;
            ASSERT_EQ(RoundToInt(DialSpeed::FromMetresPerSecond(car.vehicleController.speed()).value), 400) << first;
            for (const Wheel& wheel : car.vehicleController.wheels) ASSERT_TRUE(wheel.grounded) << first;
        }
    }
}

TEST_F(HandlingTest, EveryCarLandsSlalomsAndBrakesWithoutLiftingAWheelOrTouchingDown) {
    for (CarModel& model : data().carData.listCars) {
        SCOPED_TRACE(model.Name);
        for (UpgradeItem& upgrade : model.listUpgrades) upgrade.CurrentLevel = upgrade.MaxLevel;
        BuildStraightRoad();
        const VehiclePropManager& car = StartPlayer(model.ID, model.maxSpeed().metresPerSecond(), LaneX(2));
        car.transform().Translate({0, 0.78f, 0});
        Input::PostKey(Key::Up, true);
        Run(1.5f);
        for (Key key : {Key::Right, Key::Left, Key::Right, Key::Left, Key::Down}) {
            // Leaves one key down at a time, so the gas is off during the slalom and the braking.
            Input::ReleaseAll();
            Input::PostKey(key, true);
            for (int frame = 0; frame < 30; ++frame) {
                Step();
                ASSERT_LT(Angle(car.transform().up(), Axis::Up), 6);
                for (const Wheel& wheel : car.vehicleController.wheels) ASSERT_TRUE(wheel.grounded);
            }
        }
        EXPECT_GT(DeltaAngle(0, car.transform().eulerAngles().x), 0.5f) << "the nose dips under the brake";
        EXPECT_FALSE(car.vehicleDamage.isBroken());
    }
}

// The parameter serves twice, as the car's id and as the index of the first path.
class LongDriveTest : public TrackTest, public testing::WithParamInterface<int> {};

TEST_P(LongDriveTest, HundredKilometresWithoutARespawnOrAJumpOrGrowth) {
    BuildRoad(WindingRoad(ModeOption::Endless, GetParam()));
    const VehiclePropManager& car = StartPlayer(GetParam(), 30, LaneX(1));
    const VehicleStandardInput& driver = car.vehicleStandardInput;
    Input::PostKey(Key::Up, true);
    // Gives the car time to reach its top speed, which the expected stride below assumes, before
    // the components are counted.
    Run(15);
    const size_t components = race->gameObject().GetComponentsInChildren<Component>().size();
    const float stride = car.vehicleController.maxSpeedForward * Time::fixedDelta();
    for (float last = driver.realDistanceTravel(); last < 100'000; last = driver.realDistanceTravel()) {
        Step();
        const float gained = driver.realDistanceTravel() - last;
        if (gained == 0) continue;  // one frame in six has no step
        // Measured to the next waypoint, the distance is out by a little whenever that changes.
        ASSERT_NEAR(gained, stride, 0.5) << "at " << last;
        for (const Wheel& wheel : car.vehicleController.wheels) ASSERT_NEAR(wheel.lift, 0, 0.07) << "at " << last;
    }
    EXPECT_EQ(driver.respawnCount(), 0);
    EXPECT_FALSE(car.vehicleDamage.isBroken());
    // An equal count shows that recycling the road and the traffic leaves nothing behind under the
    // race.
    EXPECT_EQ(race->gameObject().GetComponentsInChildren<Component>().size(), components);
}

// The ids repeat SlowestCar and FastestCar, which are protected in TrackTest and cannot be named
// here.
INSTANTIATE_TEST_SUITE_P(SlowestAndFastest, LongDriveTest, testing::Values(1, 21));

}  // namespace
}  // namespace nm
