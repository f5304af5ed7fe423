#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, ATapShorterThanAFrameIsStillSeenGoingDownAndUp) {
    Input::PostKey(Key::A, true);
    Input::PostTouch(0, Touch::Phase::Began, {5, 5});
    Input::PostKey(Key::A, false);
    Input::PostTouch(0, Touch::Phase::Ended, {5, 5});
    Step();
    EXPECT_EQ(Input::horizontal(), -1);
    EXPECT_EQ(Input::touches().at(0).phase, Touch::Phase::Began);
    Step();
    EXPECT_TRUE(Input::Released(Key::A));
    EXPECT_EQ(Input::touches().at(0).phase, Touch::Phase::Ended);
    Step();
    EXPECT_THAT(Input::touches(), testing::IsEmpty());
}

TEST_F(PlatformTest, TheSteeringKeysAreTheTiltUntilADeviceGivesOne) {
    Input::PostKey(Key::Right, true);
    Run(0.5f);
    EXPECT_EQ(Input::tilt(), 1);
    Input::PostTilt(-0.25f);
    Step();
    EXPECT_EQ(Input::tilt(), -0.25f);
}

TEST_F(PlatformTest, PreferencesSurviveARestartAndADamagedFileGivesTheDefaults) {
    Preferences::SetFloat("volume", 0.25f);
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 0.25f);
    EXPECT_EQ(Preferences::GetString("volume", "none"), "none");

    Files::WriteAtomically(Application::DataPath("preferences.json"), "{\"volume\": 0.");
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 1);
}

TEST_F(PlatformTest, ADataFolderHasOneOwnerAtATime) {
    EXPECT_THROW(FolderLock{folder.path()}, std::runtime_error);
    engine.reset();
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

TEST_F(PlatformTest, OnlyWebPagesAreOpened) {
    EXPECT_TRUE(Application::OpenPage("https://store.example/app"));
    EXPECT_FALSE(Application::OpenPage("file:///etc/passwd"));
}

}  // namespace
}  // namespace nm
