/*
 * Launches the game over and over from a data folder that each test prepares, and checks how far
 * it gets. The tests plant remote values, saves, settings files, broken scenes or write faults,
 * then run the start-up and look at the screens, events, errors and files that result. Files stay
 * in the folder from one launch to the next, which is how a test makes a returning player;
 * clearing the folder makes a new one again.
 */
#include <sys/stat.h>

#include <filesystem>

#include "app/base_scene.h"
#include "core/data/save/file_data_helper.h"
#include "core/data/save/save_codec.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "flow/steps/race_outcomes.h"
#include "flow/steps/start_up.h"
#include "playtest/screen_driver.h"
#include "sdk/local/screens/provider_screen.h"
#include "sdk/local/screens/review_dialog.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/remote_keys.h"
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
    // When the fetch fails, the form comes about 2.4 seconds later than when the values arrive, so
    // the wait has an end.
    EXPECT_NEAR(never - early, 2.4, 0.3);

    // Values that arrive after the wait are still taken, and ask for no second consent.
    Launch(R"({"remoteConfig": "remote.json", "latency": 3, "consentRequired": false})");
    Play("await UILanguage");
    EXPECT_EQ(data().remoteConfig.TimeAutoCloseAge, 3);
    EXPECT_EQ(TakeEvents("Finish_loading").size(), 1u);
}

TEST_F(StartUpTest, NoRemoteValueKeepsANewPlayerFromTheHomeScreen) {
    // Numbers out of range, numbers hidden in strings and values of the wrong type: each is given
    // to every key in turn.
    for (const char* value : {"3.4e38", "-1", R"("NaN")", R"("-inf")", "[]", "null", R"("soon")", "true"}) {
        SCOPED_TRACE(value);
        // Without this, the save of the previous round would make the next player a returning one.
        for (const auto& file : Files::List(folder.path())) Files::Remove(folder.path() + "/" + file);
        std::string remote;
        for (const auto& [key, _] : RemoteDefaults(RemoteConfig{})) remote += fmt::format(R"(, "{}": {})", key, value);
        // Each entry begins with a comma, so the first character is cut: `, "a": -1, "b": -1`
        // becomes `{ "a": -1, "b": -1}`. At least one key is needed, as substr(1) throws on an
        // empty string.
        Files::WriteAtomically(folder.path() + "/remote.json", "{" + remote.substr(1) + "}");

        Launch(R"({"remoteConfig": "remote.json"})");
        Play("settle");
        // Shows that the fetch itself succeeded, so the defaults below stand because the values
        // were turned down and not because none came.
        EXPECT_EQ(TakeEvents("Fetch_remote_success").size(), 1u);
        EXPECT_EQ(RemoteDefaults(data().remoteConfig), RemoteDefaults(RemoteConfig{}));
    }
}

// The whole seconds that the language screen's countdown shows.
int SecondsToAutoClose() {
    const std::string& shown = FindElement("UILanguage.txtAutoClose")->GetComponent<Text>()->text();
    // Takes what follows the last space, so a text ending in "in 25" gives 25. Without a space,
    // rfind returns npos, adding 1 wraps to 0 and the whole text is parsed.
    return std::stoi(shown.substr(shown.rfind(' ') + 1));
}

// The countdown is the player's, who cannot see it behind the consent form, an ad or a dialogue. On a slow machine
// the loading ends under the form, and the opening ad is ready only once the player has accepted ads.
TEST_F(StartUpTest, TheLanguageScreenCountsDownOnlyWhileNothingCoversIt) {
    Launch();
    Play("await ConsentForm\nwait 35");
    ASSERT_THAT(ShownScreens(), Contains("UILanguage"));
    const int whole = SecondsToAutoClose();
    Play("tap ConsentForm.btnAccept\nawait UILanguage\nwait 1");
    // Of the one second waited since the form closed, at most one may show, whatever time passed
    // under the form.
    EXPECT_GE(SecondsToAutoClose(), whole - 1);

    const std::pair<const char*, std::function<void()>> covers[] = {
        {"InterstitialAdScreen", [] { TheAds().ShowInterSplash(nullptr); }},
        {"ReviewDialog", [] { ProviderScreen::Open<ReviewDialog>(UiLayer::Dialogs, [](int) {}); }},
    };
    for (const auto& [cover, show] : covers) {
        // Read again for each cover, since the countdown has moved on between them. It must stand
        // still for two seconds under the cover and fall within one after closing.
        const int before = SecondsToAutoClose();
        show();
        Play(fmt::format("await {} 2\nwait 2", cover));
        EXPECT_EQ(SecondsToAutoClose(), before) << cover;
        Play(fmt::format("tap {}.btnClose\nwait 1", cover));
        EXPECT_LT(SecondsToAutoClose(), before) << cover;
    }
    Play("await UIHome 11");
    // Home came up through the countdown, which must not be recorded as the player's own choice of
    // language.
    EXPECT_FALSE(data().player.chooseLang);
}

TEST_F(StartUpTest, AReturningPlayerIsPastTheLoadingScreenWithinFiveSeconds) {
    for (const char* answer : {"btnAccept", "btnDecline"}) {
        Launch();
        Play(fmt::format("tap ConsentForm.{}\nawait UILanguage 8", answer));
        // The first launch stored the answer to the consent form; this second one is the returning
        // player's and meets no form.
        Launch();
        Play("wait 5");
        // One event for each of the two launches. Taking them also empties the list, so the second
        // answer counts from zero.
        EXPECT_EQ(TakeEvents("Finish_loading").size(), 2u) << answer;
        for (const auto& file : Files::List(folder.path())) Files::Remove(folder.path() + "/" + file);
    }
}

// A returning player who closes the opening ad and the wheel as soon as they let him: the ad may be left a second
// after it appears, and the home screen comes up as it is left.
TEST_F(StartUpTest, TheOpeningAdLetsThePlayerGoASecondAfterItAppearsAndHomeComesUpAsItIsLeft) {
    // Gets a new player through consent and language, so that the launch after it goes on to the
    // opening ad.
    LaunchToHome();
    Launch();
    const auto timeWhen = [this](const std::function<bool()>& reached) {
        EXPECT_TRUE(RunUntil(reached, 10));
        return Time::unscaledNow();
    };
    // The button exists as soon as the ad is up but takes no tap yet; the two conditions measure
    // the gap between these moments.
    const double adUp = timeWhen([] { return FindElement("InterstitialAdScreen.btnClose") != nullptr; });
    EXPECT_NEAR(timeWhen([] { return CanTap("InterstitialAdScreen.btnClose"); }) - adUp, 1, 0.05);

    Play("tap InterstitialAdScreen.btnClose");
    const double left = Time::unscaledNow();
    EXPECT_LE(timeWhen([] { return std::ranges::count(ShownScreens(), "UIHome") > 0; }) - left, 0.05);
}

TEST_F(StartUpTest, ASceneThatCannotLoadEndsTheGameWithAReason) {
    for (const char* scene : {BaseSceneName, RouteController::garageScene}) {
        Launch();
        // Registered after the launch but before the start-up loads the scene, so it replaces the
        // real one in time.
        Scenes::Register(scene, [](GameObject&) { throw AssetError{"assets/x.json: y: is missing"}; });
        EXPECT_TRUE(RunUntil([] { return Application::exitCode() == 1; })) << scene;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The game cannot start")));
    }
}

TEST_F(StartUpTest, AFailedSaveIsToldOncePerCauseAndTheLastSaveIsKept) {
    // Disk full and quota exceeded share a text but count as two causes, so the same toast has to
    // appear again for the second.
    const std::pair<int, const char*> causes[] = {
        {ENOSPC, "Disk full. Clean your device storage or game data will be lost"},
        {EDQUOT, "Disk full. Clean your device storage or game data will be lost"},
        {EROFS, "The game cannot be saved: its data folder is read-only"},
        {EACCES, "The game cannot be saved: it may not write to its data folder"},
        {EIO, "The game cannot be saved: the disk reports an error"},
    };
    LaunchToHome();
    const std::string path = FileDataHelper::PathOf(DataManager::SAVEFILE);
    // The bytes of the last good save. Every failed attempt below must leave them exactly as they
    // are.
    const auto lastSave = Files::Read(path);
    const auto toastIsUp = [] { return UIToast::Instance()->isShow(); };
    for (const auto& [error, toast] : causes) {
        // Fails the write step alone; returning 0 lets the other file operations through.
        Files::SetFaultInjector(
            [=](Files::Operation step, const std::string&) { return step == Files::Operation::Write ? error : 0; });
        // The five seconds at the end let the toast go, so that one seen after the next save could
        // only be a new one.
        Play(fmt::format("set goldCollected 777\nsave\nwait 0.5\nexpect-text {}\nwait 5", toast));
        EXPECT_FALSE(toastIsUp());
        Play("save\nwait 0.5");
        EXPECT_FALSE(toastIsUp()) << "told twice: " << toast;
        EXPECT_EQ(Files::Read(path), lastSave);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SAVE GAME ERROR: ")));
    }
    Files::SetFaultInjector(nullptr);
    Play("save");
    // The gold set during the faults was kept in memory, so the first save that succeeds still
    // carries it.
    EXPECT_EQ(DecodeSave(Files::Read(path).value()).goldCollected, 777);
}

// A player whose save cannot be read must not be started again at the first mission.
TEST_F(StartUpTest, ASaveThatCannotBeReadStopsTheGameBeforeAnythingIsWritten) {
    LaunchToHome();
    Restart();
    const std::string path = FileDataHelper::PathOf(DataManager::SAVEFILE);
    Files::Remove(path);
    // A named pipe exists and has a path like any file, but opening it to read would block for
    // want of a writer. The game has to look at the kind of file before it opens it.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    const std::vector<std::string> before = Files::List(folder.path());
    Launch(std::nullopt);
    // The exception comes out of running the game, not out of Launch, and its message has to name
    // the path and the cause.
    EXPECT_THAT([&] { Run(5); },
                testing::ThrowsMessage<CannotGoOn>(HasSubstr(path + " cannot be read: not a plain file")));
    Restart();
    EXPECT_EQ(Files::List(folder.path()), before);
}

// Whatever stands in place of a settings file, a new player gets home, and hears of each file once.
TEST_F(StartUpTest, NoSettingsFileCanCrashOrHangTheStart) {
    using Maker = std::function<void(const std::string&)>;
    const auto text = [](std::string contents) -> Maker {
        return [=](const std::string& path) { Files::WriteAtomically(path, contents); };
    };
    // Each maker puts something unusable at the given path. The nesting of 100,000 levels would
    // exhaust the stack of a parser that recurses without a limit, and the padding alone fills the
    // size limit, so the braces and key push the text over it.
    const std::pair<const char*, Maker> kinds[] = {
        {"nested", text([] {
             std::string nested;
             for (int i = 0; i < 100'000; ++i) nested += R"({"a":)";
             return nested + "1" + std::string(100'000, '}');
         }())},
        {"too long", text(fmt::format(R"({{"pad": "{}"}})", std::string(Json::MaxOutsideBytes, ' ')))},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
        {"a folder", [](const std::string& path) { Files::MakeFolders(path); }},
    };
    for (const auto& [kind, make] : kinds) {
        // Two rounds are needed because a services text passed to Launch stands in for
        // services.json. One round plants that file, the other passes a text that points to
        // remote.json and plants that instead.
        for (const bool servicesToo : {true, false}) {
            Restart();
            // Removes folders as well, since the last kind leaves folders where files should be.
            for (const auto& entry : std::filesystem::directory_iterator{folder.path()}) remove_all(entry.path());
            Lines names{"preferences.json", "game_services.json", "consent.txt"};
            names.push_back(servicesToo ? "services.json" : "remote.json");
            for (const std::string& name : names) make(Application::DataPath(name));
            Lines warnings;
            const Log::Listener listener{[&](Log::Level level, std::string_view line) {
                // Failed writes are left out, because a path that holds a pipe or a folder may
                // refuse them too and would add to the count of one warning per file.
                if (level == Log::Level::Warning && !line.starts_with("Cannot write")) warnings.emplace_back(line);
            }};
            Launch(servicesToo ? std::nullopt : std::optional<std::string>{R"({"remoteConfig": "remote.json"})"});
            EXPECT_NO_THROW(Play("settle\nexpect screens == UITopBar,UIHome")) << kind;
            for (const std::string& name : names)
                EXPECT_THAT(warnings, Contains(HasSubstr("/" + name)).Times(1)) << kind << " " << name;
        }
    }
}

TEST_F(StartUpTest, OnlyANewerRemoteVersionForcesAnUpdate) {
    Launch();
    Play("await ConsentForm");
    // Parts are compared as numbers, so 1.10 is newer than 1.0. Text and a bare "2" do not count
    // as versions and force nothing.
    for (const auto& [remote, forces] :
         {std::pair{"1.0", false}, {"1.0.1", true}, {"1.10", true}, {"soon", false}, {"2", false}}) {
        data().remoteConfig.Version = remote;
        EXPECT_EQ(route().startUp().ForceUpdate(), forces) << remote;
    }
}

TEST_F(StartUpTest, TheEventClockRunsThroughItsWindowAndEndsTheLock) {
    // An hour before the first edition.
    settings.now = DateTime::Parse("2026-01-04T23:00:00Z");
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
    EXPECT_EQ(data().currentEventStatus, EventStatus::Happening);

    // Drops the change noted when the event opened, so that the list holds only what follows the
    // loss.
    changes.clear();
    route().outcomes().OnLoseEventAction();
    // The lock lasts three minutes: still closed after 179 seconds, open after 181.
    Play("wait 179");
    EXPECT_FALSE(data().canPlayEvent);
    Play("wait 2\nclock +20000");
    EXPECT_TRUE(data().canPlayEvent);
    EXPECT_EQ(data().currentEventStatus, EventStatus::Ended);
    // The order matters: the lock ends while the event still runs, and only the jump of the clock
    // then closes the event with no days left.
    EXPECT_THAT(changes, testing::ElementsAre("open", "0 days"));
}

}  // namespace
}  // namespace nm
