/*
 * Films a body moving at 100 m/s on fixed physics steps and checks where the camera stands against
 * it. The fixture builds the racer, camera, rig and chase shot and steps five frames, so each test
 * starts with the camera already following. The tests then change velocity or shot and measure the
 * offset.
 */
#include "engine/base/time.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/step_interpolation.h"
#include "support/engine_test.h"

namespace nm {
namespace {

class Racer : public Component {
public:
    Vec3 velocity{0, 0, 100};

private:
    void FixedUpdate() override { transform().Translate(velocity * Time::delta()); }
};

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest() {
        racer.transform().SetPosition({0, 0, 100'000});
        racer.gameObject().AddComponent<StepInterpolation>();
        chase.follow = chase.lookAt = racer.transform();
        chase.sideLag = chase.headingLag = 0.2f;
        rig.AddState("chase", chase);
        rig.Play("chase");
        Step(5);
    }

    // At z = 100,000 neighbouring floats lie about 0.008 apart, coarser than the 1e-3 allowed
    // below, so precise positions are subtracted.
    Vec3 Offset() const { return camera.transform().precisePosition() - racer.transform().precisePosition(); }

    Racer& racer = Spawn<Racer>();
    Camera& camera = Spawn<Camera>();
    CameraRig& rig = Spawn<CameraRig>(camera);
    VirtualCamera& chase = Spawn<VirtualCamera>();
};

TEST_F(CameraRigTest, MovesEvenlyEveryFrameThoughPhysicsStepsAtFifty) {
    for (int frame = 0; frame < 30; ++frame) {
        const double before = camera.transform().precisePosition().z;
        Step();
        EXPECT_NEAR(camera.transform().precisePosition().z - before, 100.0 / 60, 1e-3) << frame;
    }
    EXPECT_NEAR(Offset().z, chase.followOffset.z, 1e-3);
}

TEST_F(CameraRigTest, TrailsASwerveAndCatchesUp) {
    racer.velocity.x = 6;
    Run(0.5f);
    EXPECT_LT(Offset().x, -0.5f);
    racer.velocity.x = 0;
    Run(2);
    EXPECT_NEAR(Offset().x, 0, 0.01f);
}

TEST_F(CameraRigTest, BlendsBetweenMovingShotsAndRidesADolly) {
    auto& track = racer.gameObject().AddComponent<DollyPath>(std::vector<Vec3>{{4, 2, -6}, {4, 2, 0}, {4, 2, 6}});
    auto& side = Spawn<VirtualCamera>();
    side.dolly = track;
    rig.AddState("side", side, 1);
    rig.Play("side");
    // Halfway through the one-second blend, x is midway between the chase's 0 and the track's 4.
    Run(0.5f);
    EXPECT_LT(glm::distance(Offset(), Vec3{2, 2, -6}), 0.05f);

    // The track is 12 long, so this is 9 from its start: -6 + 9 = 3.
    side.pathPosition = track.length() * 0.75f;
    Run(0.6f);
    EXPECT_LT(glm::distance(Offset(), Vec3{4, 2, 3}), 0.05f);
}

}  // namespace
}  // namespace nm
