/*
 * Records a moving object into a file and plays it back through a ghost, one shot for each step,
 * then tries records that cannot be used. The recording has to be stopped and written out before a
 * replay can read it.
 */
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "race/ghost/ghost_manager.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GhostTest : public EngineTest {
protected:
    GhostTest() {
        // With the fixed step as long as a frame, one step of the engine gives one shot, which the
        // counts below rely on.
        Time::SetFixedDelta(Engine::FrameLength);
        ghosts.isPlay = true;
    }

    void Replay(const std::string& name) {
        ghosts.StartReplay([this](GameObject& object) { ghost = object; }, name);
    }

    GhostManager& ghosts = Spawn<GhostManager>();
    Ref<GameObject> ghost;
};

TEST_F(GhostTest, ARecordedRunIsReplayedFromItsFileAShotEachStep) {
    Transform& car = GameObject::Create("car").transform();
    ghosts.StartRecord(&car, "best");
    for (int i = 0; i < 4; ++i) {
        car.SetPosition({0.1f, 0, 10.f * i});
        car.SetEulerAngles({0, 5.f * i, 0});
        Step();
    }
    ghosts.StopRecord();
    // The writing may still be going on in the background, and the replay needs the finished file.
    FileWriter::AwaitAll();

    Replay("best");
    // Four shots were recorded. The ghost is still shown after three steps; the fourth hides it at
    // the last shot, z 30 and turned by 15 degrees.
    Step(3);
    ASSERT_TRUE(ghost && ghost->activeSelf());
    Step();
    EXPECT_FALSE(ghost->activeSelf());
    EXPECT_EQ(ghost->transform().position(), car.position());
    EXPECT_NEAR(ghost->transform().eulerAngles().y, 15, 1e-3f);
}

TEST_F(GhostTest, AMissingBrokenOrEscapingRecordLeavesTheReplayIdle) {
    // This parses as JSON, but its shot has no rotation.
    Files::WriteAtomically(Application::DataPath("broken.txt"), R"({"ghostShots":[{"timeMark":1}]})");
    for (const char* name : {"missing", "broken", "../outside"}) Replay(name);
    ghosts.StartRecord(nullptr, "/tmp/outside");
    ghosts.StopRecord();

    EXPECT_FALSE(ghost);
    // Four attempts give three errors: the absent file is passed over quietly, the broken one
    // names its field, and both paths outside the data folder are refused, one for reading and one
    // for recording.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("rotMark: is missing"), HasSubstr("not allowed"), HasSubstr("not allowed")));
}

}  // namespace
}  // namespace nm
