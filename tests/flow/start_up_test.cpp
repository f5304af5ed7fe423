#include "app/base_scene.h"
#include "core/data/save/file_data_helper.h"
#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "playtest/screen_driver.h"
#include "support/game_test.h"

namespace nm {
namespace {

using testing::Contains;
using testing::HasSubstr;

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheConsentStepWaitsForTheRemoteValuesButNotForLong) {
    Files::WriteAtomically(folder.path() + "/remote.json", R"({"TimeAutoCloseAge": 3})");
    const auto secondsToConsent = [this](const std::string& services) {
        Launch(services);
        Play("await ConsentForm");
        return Time::unscaledNow();
    };
    const double early = secondsToConsent(R"({"remoteConfig": "remote.json"})");
    EXPECT_EQ(data().remoteConfig.TimeAutoCloseAge, 3);
    const double never = secondsToConsent(R"({"remoteConfig": "remote.json", "failures": ["RemoteFetch"]})");
    EXPECT_NEAR(never - early, 2.4, 0.3);

    // Values that arrive after the wait are still taken, and ask for no second consent.
    Launch(R"({"remoteConfig": "remote.json", "latency": 3, "consentRequired": false})");
    Play("await UILanguage");
    EXPECT_EQ(data().remoteConfig.TimeAutoCloseAge, 3);
    EXPECT_EQ(TakeEvents("Finish_loading").size(), 1u);
}

TEST_F(StartUpTest, AReturningPlayerIsPastTheLoadingScreenWithinFiveSeconds) {
    for (const char* answer : {"btnAccept", "btnDecline"}) {
        Launch();
        Play(fmt::format("tap ConsentForm.{}\nawait UILanguage 8", answer));
        Launch();
        Play("wait 5");
        EXPECT_EQ(TakeEvents("Finish_loading").size(), 2u) << answer;
        for (const auto& file : Files::List(folder.path())) Files::Remove(folder.path() + "/" + file);
    }
}

TEST_F(StartUpTest, ASceneThatCannotLoadEndsTheGameWithAReason) {
    for (const char* scene : {BaseSceneName, RouteController::garageScene}) {
        Launch();
        Scenes::Register(scene, [](GameObject&) { throw AssetError{"assets/x.json: y: is missing"}; });
        EXPECT_TRUE(RunUntil([] { return Application::exitCode() == 1; })) << scene;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The game cannot start")));
    }
}

TEST_F(StartUpTest, AFullDiskIsToldToThePlayerAndTheLastSaveIsKept) {
    const std::string toast = "Disk full. Clean your device storage or game data will be lost";
    LaunchToHome();
    const std::string path = FileDataHelper::PathOf(DataManager::SAVEFILE);
    const auto lastSave = Files::Read(path);
    for (const int error : {ENOSPC, EDQUOT}) {
        Files::SetFaultInjector(
            [=](Files::Operation step, const std::string&) { return step == Files::Operation::Write ? error : 0; });
        Play("set goldCollected 777\nsave\nwait 0.5\nexpect-text " + toast);
        Files::SetFaultInjector(nullptr);
        EXPECT_EQ(Files::Read(path), lastSave);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SAVE GAME ERROR: ")));
        Play("wait 5");
    }
}

TEST_F(StartUpTest, OnlyANewerRemoteVersionForcesAnUpdate) {
    Launch();
    Play("await ConsentForm");
    for (const auto& [remote, forces] :
         {std::pair{"1.0", false}, {"1.0.1", true}, {"1.10", true}, {"soon", false}, {"2", false}}) {
        data().remoteConfig.Version = remote;
        EXPECT_EQ(route().ForceUpdate(), forces) << remote;
    }
}

TEST_F(StartUpTest, TheEventClockRunsThroughItsWindowAndEndsTheLock) {
    settings.now = DateTime::Parse("2025-12-31T23:00:00Z");
    Launch();
    Play("await ConsentForm");
    Lines changes;
    auto& listener = Spawn<Owner>();
    route().onUpdateEventTimer.Connect(listener, [&](bool changed, TimeSpan left) {
        if (changed) changes.push_back(fmt::format("{} days", left.days()));
    });
    route().onUpdateEventLoseTimer.Connect(listener, [&](bool open, TimeSpan) {
        if (open) changes.push_back("open");
    });
    EXPECT_EQ(data().currentEventStatus, EventStatus::Coming);
    Play("clock +2\nwait 0.1");
    EXPECT_EQ(data().currentEventStatus, EventStatus::Happenning);

    changes.clear();
    route().OnLoseEventAction();
    Play("wait 179");
    EXPECT_FALSE(data().canPlayEvent);
    Play("wait 2\nclock +20000");
    EXPECT_TRUE(data().canPlayEvent);
    EXPECT_EQ(data().currentEventStatus, EventStatus::Ended);
    EXPECT_THAT(changes, testing::ElementsAre("open", "0 days"));
}

}  // namespace
}  // namespace nm
