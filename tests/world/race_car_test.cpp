/*
 * Checks what the player's car does in a race: pedals and steering, respawning, pausing, nitro,
 * rails, damage, lights and the drive after the finish. A typical test starts a car on a new road,
 * posts keys or changes the car's components directly, runs some frames and compares speed, pose
 * or visuals. The car belongs to the race object, so a reference to it is valid until the next
 * road is built. Flags of the race, such as racing, start anew with it and are set after the road
 * is built.
 */
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "track_test.h"
#include "world/vehicles/detachable_part.h"
#include "world/vehicles/input_manager.h"

namespace nm {
namespace {

class RaceCarTest : public TrackTest {
protected:
    // Starts on the centre line unless x says otherwise; positive x is to the right.
    VehiclePropManager& Drive(float speed, float x = 0, int carId = SlowestCar) {
        BuildStraightRoad();
        return StartPlayer(carId, speed, x);
    }

    // Sends the car into a wall just ahead of it.
    void Crash(VehiclePropManager& car, float speed) {
        GameObject& wall = GameObject::Create("wall");
        wall.transform().SetPosition(car.transform().position() + Vec3{0, 0, car.visual.bounds.max.z + 2.5f});
        wall.AddComponent<BoxCollider>(Vec3{6, 6, 4});
        // Switches the driver off so that nothing but the given velocity moves the car into the
        // wall. It stays off after the call, so a car that has crashed once no longer drives
        // itself.
        car.vehicleStandardInput.SetEnabled(false);
        car.m_rigidbody.velocity = Axis::Forward * speed;
        Run(0.3f);
        // The wall has to go, or it would block the car in a second Crash.
        wall.Destroy();
    }

    // Pairs vertices by index, so both meshes need the same vertices in the same order. Returns
    // the largest shift, and 0 for identical meshes.
    static float DeepestDent(const MeshData& dented, const MeshData& whole) {
        float depth = 0;
        for (size_t i = 0; i < whole.vertices.size(); ++i) {
            depth = std::max(depth, glm::distance(dented.vertices[i].position, whole.vertices[i].position));
        }
        return depth;
    }
};

TEST_F(RaceCarTest, RollsAt15BeforeTheStartAndCruisesWithoutGasAfterIt) {
    Spawn<InputManager>();
    const VehiclePropManager& car = Drive(0);
    race->racing = false;
    Input::PostKey(Key::Left, true);
    Run(8);
    EXPECT_NEAR(car.vehicleController.speed(), 15, 0.1);
    // The left key is held all this time, so an offset of 0 shows that steering is ignored before
    // the start.
    EXPECT_NEAR(Offset(car), 0, 0.01);

    Input::ReleaseAll();
    race->racing = true;
    // Starts from rest, so the cruising speed is one the car reached by itself and not a remainder
    // of the roll.
    car.m_rigidbody.velocity = Vec3{0};
    Run(25);
    EXPECT_NEAR(car.vehicleController.speed() / car.vehicleController.maxSpeedForward, 0.45, 0.1);
    EXPECT_EQ(car.vehicleStandardInput.respawnCount(), 0);
}

TEST_F(RaceCarTest, BrakeStopsThenReversesAndGasThenBrakes) {
    const VehiclePropManager& car = Drive(20);
    Input::PostKey(Key::Down, true);
    Run(0.2f);
    EXPECT_TRUE(car.visual.brakeLights->activeSelf());
    Run(3);
    EXPECT_LT(car.vehicleController.speed(), -3);
    EXPECT_EQ(car.vehicleAudio.m_gear(), Gearbox::Reverse);
    // The same key now drives the car backwards, so it no longer counts as braking.
    EXPECT_FALSE(car.visual.brakeLights->activeSelf());

    Input::PostKey(Key::Down, false);
    Input::PostKey(Key::Up, true);
    Step(3);
    // While the car still rolls backwards, gas acts as the brake; it then has to pull away
    // forwards.
    EXPECT_EQ(car.vehicleStandardInput.brakeInput, 1);
    EXPECT_LT(SecondsUntil([&] { return car.vehicleController.speed() > 5; }), 1.5);
}

TEST_F(RaceCarTest, TouchAndTiltSteer) {
    auto& touch = Spawn<InputManager>();
    const VehiclePropManager& car = Drive(30);
    data().CurrentCar().listUpgrades[2].ValueBase = 20;
    touch.SetSteerMobile(-1);
    Run(0.3f);
    EXPECT_FLOAT_EQ(car.vehicleController.steerInput, -0.5f) << "poor handling, doubled";
    // Drops the touch steering so that it cannot leak into the tilt half of the test.
    touch.ClearCached();

    data().player.controlVihecle = ControlVihecle::TiltSteering;
    Input::PostTilt(0.015f);
    // Long enough for the steering left over from the touch to return to zero.
    Run(1.5f);
    EXPECT_NEAR(car.vehicleController.steerInput, 0, 1e-3) << "the dead zone";
    EXPECT_TRUE(car.vehicleStandardInput.isOpposite());
    Input::PostTilt(0.5f);
    Run(0.6f);
    EXPECT_NEAR(car.m_rigidbody.velocity.x, 4, 0.4) << "half the tilt, half the speed across";
}

TEST_F(RaceCarTest, StuckFlippedOrLostCarIsPutBackOnTheRoad) {
    const std::function<void(Transform&)> mishaps[] = {
        [](Transform& car) {
            GameObject::Create("wall").AddComponent<BoxCollider>(Vec3{20, 6, 2}, car.position() + Vec3{0, 0, 4});
        },
        [](Transform& car) {
            car.Translate({40, 0, 0});
        },
        [](Transform& car) {
            car.Translate({0, 2, 0});
            car.SetEulerAngles({0, 0, 90});
        },
    };
    // Each round gets a new car, whose respawn count starts at 0.
    for (const auto& mishap : mishaps) {
        SCOPED_TRACE(&mishap - mishaps);
        const VehiclePropManager& car = Drive(0, 3);
        // The wall from the first mishap is not removed between rounds. It stands at about z = 14,
        // so the later cars are moved to 110 and 210, well past it.
        car.transform().Translate({0, 0, 10.f + 100 * (&mishap - mishaps)});
        Input::PostKey(Key::Up, true);
        mishap(car.transform());
        // The car may not come back at once either: the wait has to last between 3.3 and 3.9
        // seconds.
        EXPECT_NEAR(SecondsUntil([&] { return car.vehicleStandardInput.respawnCount() == 1; }), 3.6, 0.3);
        Run(0.7f);
        // The car began at x = 3, so this shows it was put on the centre line and not where it
        // left the road.
        EXPECT_NEAR(car.transform().position().x, 0, 0.3);
        EXPECT_NEAR(car.transform().position().y, 0, 0.3);
        EXPECT_GT(car.transform().up().y, 0.99f);
    }
}

TEST_F(RaceCarTest, CarTurnedFarOffTheRouteIsPulledBackAgainstItsSteering) {
    const VehiclePropManager& car = Drive(30, -6);
    // It starts left of the centre and points right, so it has road to cross while it is being
    // turned back.
    car.transform().SetEulerAngles({0, 55, 0});
    Input::PostKey(Key::Right, true);
    Step(2);
    // The right key is down, yet the steering reads zero: the correction overrides the player.
    EXPECT_EQ(car.vehicleController.steerInput, 0);
    Run(0.5f);
    EXPECT_LT(Angle(car.transform().forward(), Axis::Forward), 25);
}

TEST_F(RaceCarTest, PauseFreezesAndReleaseRestoresTheMotionOrNot) {
    for (auto [speed, restore] : {std::pair{40.f, true}, {40.f, false}, {3.f, true}}) {
        VehiclePropManager& car = Drive(speed);
        // With gas held and the cap at the starting speed, the speed before the pause is known,
        // and the restored one can be compared with it.
        car.vehicleController.maxSpeedOrigin = speed;
        Input::PostKey(Key::Up, true);
        Run(0.1f);
        car.SetPaused(true, true);
        Step(4);
        const Vec3 place = car.transform().position();
        // Pausing twice must not replace the remembered motion with the standstill of the first
        // pause; the restoring rounds would then end near zero.
        car.SetPaused(true, true);
        Run(5);
        EXPECT_EQ(car.transform().position(), place);
        EXPECT_EQ(car.vehicleAudio.m_engineRpm(), 0);

        car.SetPaused(false, restore);
        Run(0.1f);
        // Without restoring, the car starts again from rest, and a tenth of a second of gas has to
        // leave it below 1.5.
        EXPECT_NEAR(car.vehicleController.speed(), restore ? speed : 0, 1.5) << speed << restore;
    }
}

TEST_F(RaceCarTest, NitroRaisesTheCapOnceAndGetsThereQuickly) {
    VehiclePropManager& car = Drive(42);
    const float cap = car.vehicleController.maxSpeedOrigin;
    car.vehicleNitro.useEffect = true;
    // Boosting twice must not stack: the cap rises to 1.2 times its value, not to 1.44 times. No
    // gas is held, so the nitro alone has to push the car there.
    for (int i = 0; i < 2; ++i) car.vehicleNitro.SetBoostSuccess(true);
    Run(1.5f);
    EXPECT_NEAR(car.vehicleController.speed(), cap * 1.2f, 0.5);
    EXPECT_TRUE(car.vehicleCustomEffect.effects.boost.front()->isEmitting());

    Time::SetScale(0);
    Run(5);
    Time::SetScale(1);
    Run(0.1f);
    EXPECT_NEAR(car.vehicleController.speed(), cap * 1.2f, 0.5) << "no push is saved up while time stands still";

    // Ending twice is equally harmless: the speed checked below is the original cap, not something
    // lower.
    for (int i = 0; i < 2; ++i) car.vehicleNitro.SetBoostSuccess(false);
    // Once the boost is over, the car would slow to its cruising speed without gas and never show
    // the cap.
    Input::PostKey(Key::Up, true);
    Run(2);
    EXPECT_NEAR(car.vehicleController.speed(), cap, 0.2);
    EXPECT_FALSE(car.vehicleCustomEffect.effects.boost.front()->isEmitting());
}

TEST_F(RaceCarTest, RailCostsSpeedOnceThenScrapesWithSparks) {
    for (auto [carId, speed] : {std::pair{SlowestCar, 42.f}, {FastestCar, 100.f}}) {
        BuildRoad(WindingRoad(ModeOption::Endless, 1));
        const VehiclePropManager& car = StartPlayer(carId, speed, LaneX(0));
        int hardHits = 0;
        car.vehicleController.collisionEvent.Connect(car, [&] { ++hardHits; });
        Input::PostKey(Key::Up, true);
        Input::PostKey(Key::Right, true);
        ASSERT_TRUE(RunUntil([&] { return hardHits > 0; }));
        Run(0.2f);
        // The hit costs about 45 percent of the speed: from 42 the car has to come out between
        // roughly 20.6 and 25.6.
        EXPECT_NEAR(car.vehicleController.speed(), speed * 0.55f, speed * 0.06f);
        // Gas and right stay pressed, so the car leans on the rail throughout, and its right side
        // may pass the road's edge by no more than 0.15.
        for (int frame = 0; frame < 900; ++frame) {
            Step();
            ASSERT_LT(Offset(car) + car.visual.bounds.max.x, RoadLayout::Width / 2 + 0.15f);
            for (const Wheel& wheel : car.vehicleController.wheels) ASSERT_TRUE(wheel.grounded);
            ASSERT_FALSE(car.vehicleCustomEffect.effects.sparks->particles.empty()) << frame;
        }
        // Scraping along must not count as further hard hits, which would cost speed again and
        // again.
        EXPECT_EQ(hardHits, 1);
        EXPECT_NEAR(car.vehicleController.speed() / speed, 0.7, 0.2) << "it drags, but does not stop the car";
        Input::PostKey(Key::Right, false);
        Input::PostKey(Key::Left, true);
        // The rail must not hold the car: steering away brings it back past the lane centre.
        EXPECT_LT(SecondsUntil([&] { return Offset(car) < LaneX(0); }), 0.9);
    }
}

TEST_F(RaceCarTest, HitsBreakTheGlassThenDentUpToALimitWithACoolDown) {
    VehiclePropManager& car = Drive(0);
    const MeshRenderer& body = *car.visual.bodyRenderer;
    // A copy of the pointer, so it still refers to the undamaged mesh after the renderer is given
    // a dented one.
    const MeshPtr whole = body.mesh;
    Crash(car, 4.5f);
    EXPECT_EQ(car.visual.glass->material.texture, car.visual.brokenGlass.texture);
    EXPECT_EQ(body.mesh, whole);

    Crash(car, 12);
    // This hit is harder than the one that dents below, so only the time since the first hit can
    // have held it back.
    EXPECT_EQ(body.mesh, whole) << "too soon";
    Run(2);
    Crash(car, 8);
    ASSERT_NE(body.mesh, whole) << "the model's own mesh is left alone";
    EXPECT_GT(DeepestDent(body.mesh->data(), whole->data()), 0.05f);
    EXPECT_NEAR(car.vehicleController.damageHealth, 10, 1);
    Run(2);
    Crash(car, 40);
    // A hit at 40 reaches the limit exactly, which shows that the depth is clamped and does not
    // grow with the speed.
    EXPECT_NEAR(DeepestDent(body.mesh->data(), whole->data()), car.vehicleDamage.maximumDamage, 1e-4);
}

TEST_F(RaceCarTest, PartNearTheHitsWorksLooseThenFallsOff) {
    VehiclePropManager& car = Drive(0);
    const auto parts = car.gameObject().GetComponentsInChildren<DetachablePart>();
    const auto z = [](const DetachablePart* part) { return part->transform().localPosition().z; };
    // A Ref, because the part is destroyed before the test ends and the last check asks whether it
    // is gone. The rear part survives, so a plain reference does for it.
    const Ref<DetachablePart> front = std::ranges::max(parts, {}, z);
    const DetachablePart& rear = *std::ranges::min(parts, {}, z);

    bool hungLoose = false;
    for (int hit = 0; hit < 8 && !front->broken(); ++hit) {
        // Waits out the cool-down, so that every hit counts. The angle is read before the next hit
        // and so shows what earlier ones did.
        Run(2);
        hungLoose = hungLoose || Angle(front->transform().up(), car.transform().up()) > 3;
        Crash(car, 15);
    }
    EXPECT_TRUE(hungLoose);
    ASSERT_TRUE(front->broken());
    EXPECT_FALSE(front->gameObject().IsWithin(car.gameObject()));
    Run(2);
    EXPECT_NEAR(front->transform().position().y, 0.15, 0.2) << "it lies on the road";
    Run(1);
    EXPECT_FALSE(front);
    EXPECT_EQ(rear.strength, 100);
}

TEST_F(RaceCarTest, DetachedWheelRollsAwayAndItsCornerDrops) {
    VehiclePropManager& car = Drive(10);
    car.vehicleStandardInput.SetEnabled(false);
    const size_t bodies = car.gameObject().sceneRoot().GetComponentsInChildren<Rigidbody>().size();
    // The second call is for a wheel that is already off and must not create another body; the
    // count below allows for one more.
    for (int i = 0; i < 2; ++i) car.vehicleDamage.DetachWheel(car.vehicleController.wheels[CarVisual::FrontLeft]);
    Run(1.5f);
    const auto all = car.gameObject().sceneRoot().GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(all.size(), bodies + 1);
    // Takes the last body in the list to be the new one.
    EXPECT_NEAR(all.back()->transform().position().y, 0.25, 0.25);
    // The left front corner has sunk, so the car's right axis points slightly upwards.
    EXPECT_GT(car.transform().right().y, 0.01f);
}

TEST_F(RaceCarTest, WheelsRollWithTheCarAndTheFrontOnesSteer) {
    const VehiclePropManager& car = Drive(8);
    const std::vector<Wheel>& wheels = car.vehicleController.wheels;
    // Rolling turns a wheel about its axle and leaves the axle's direction alone, so this shows
    // steering, while the tread direction below shows rolling.
    const auto axle = [](const Wheel& wheel) { return wheel.wheelTransform->localRotation() * Axis::Right; };
    const auto tread = [](const Wheel& wheel) { return wheel.wheelTransform->localRotation() * Axis::Forward; };
    Run(0.5f);
    std::vector<Vec3> treads;
    for (const Wheel& wheel : wheels) treads.push_back(tread(wheel));
    Step();
    // Distance over radius is the angle in radians: 0.14 m on a wheel of 0.35 m gives 0.4, or
    // about 23 degrees.
    const float roll = car.vehicleController.speed() * Engine::FrameLength / wheels.front().radius * RadToDeg;
    for (size_t i = 0; i < wheels.size(); ++i) EXPECT_NEAR(Angle(treads[i], tread(wheels[i])), roll, 1) << i;

    Input::PostKey(Key::Right, true);
    Run(0.2f);
    for (const Wheel& wheel : wheels) {
        EXPECT_NEAR(SignedAngle(Axis::Right, axle(wheel), Axis::Up), wheel.steers ? 15 : 0, wheel.steers ? 5 : 1e-3);
    }
}

TEST_F(RaceCarTest, SteeringBlinksThreeTimesOnItsSide) {
    const VehiclePropManager& car = Drive(10);
    Input::PostKey(Key::Right, true);
    int blinks = 0;
    for (bool lit = false; Time::now() < 7; Step()) {
        // Counts the changes from off to on: off, on, on, off, on gives 2. The exchange stores the
        // new state before the right-hand side reads it.
        blinks += !std::exchange(lit, car.visual.rightBlinker->activeSelf()) && lit;
        ASSERT_FALSE(car.visual.leftBlinker->activeSelf());
    }
    EXPECT_EQ(blinks, 3);
}

TEST_F(RaceCarTest, AfterTheFinishItDrivesItselfAndTheCrashCameraLooksDownTheRoad) {
    BuildRoad(WindingRoad(ModeOption::Endless, 2));
    VehiclePropManager& car = StartPlayer(FastestCar, 60, LaneX(0));
    Input::PostKey(Key::Down, true);
    Input::PostKey(Key::Right, true);
    Step(3);
    car.vehicleStandardInput.GameComplete();
    // Brake and right are still pressed, so covering the distance near the centre line shows that
    // the player's input no longer counts.
    Run(20);
    ASSERT_GT(car.vehicleStandardInput.realDistanceTravel(), 1500) << "past the first path";
    EXPECT_NEAR(Offset(car), 0, 1.5);
    EXPECT_NEAR(car.transform().InverseTransformPoint(car.vehicleStandardInput.GetDeadLookAt()).z, 50, 3);
}

}  // namespace
}  // namespace nm
