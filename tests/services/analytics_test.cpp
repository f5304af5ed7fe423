/*
 * Checks what analytics writes to its event files and how settings and remote values reach the
 * game. Tests launch the services with a JSON override, send events or run a fetch, then take the
 * recorded lines and compare them. Taking lines also removes them, so each check sees only what
 * was written since the last one. Remote values come from a loopback server or a local file.
 */
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/platform/web_request.h"
#include "sdk/local/event_file.h"
#include "services/analytics/firebase_logger.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/remote_keys.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

namespace nm {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using Logger = FirebaseLogger;

class Analytics : public ServicesTest {
protected:
    // Declared before the listener, which writes into it, so that it exists first and is destroyed
    // last.
    Lines log;
    Log::Listener listener{[this](Log::Level, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(Analytics, EventsBeforeTheStartOrAfterAFailedOneAreLostForGood) {
    Logger::RegularEvent("no_manager");
    Launch();
    FirebaseManager::Instance()->InitFirebase(nullptr);
    // Start-up finishes only during Run, so this event is dropped, not queued. The same goes for
    // the one sent before there was a manager.
    Logger::RegularEvent("starting");
    Run(1);
    Logger::SendLog("started");
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Fetch_remote_success {"time_wait":"0"})", "started {}"));

    Launch(R"({"failures": ["AnalyticsStart"]})");
    // The callback signals success only, so a failed start must never call it.
    FirebaseManager::Instance()->InitFirebase([] { ADD_FAILURE(); });
    Run(1);
    Logger::RegularEvent("failed");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Analytics, EventsReachTheFileLetterForLetter) {
    using enum ModeOption;
    // Pairs each call with its exact lines, in order. Level numbers are padded to two digits in
    // event names but not in level_id: 3 gives Level_03 and 3_Mission. Endless has a name of its
    // own for start and crash, yet a time-up gives Level_-01. The fourth argument of a crash is
    // time_play in Endless and bot_index in Dual. A mode without a name is written as its number
    // and gets the general event alone. Braces in an event name must come through untouched, so
    // the name cannot serve as a format string.
    const std::pair<Action, Lines> cases[]{
        {[] { Logger::LevelStart(Endless, -1, 2); },
         {R"(Level_all_start {"mode_id":"Endless","level_id":"-1_Endless","car_id":"2"})",
          "Level_endless_start_Endless {}"}},
        {[] { Logger::LevelStart(Mission, 10, 2); },
         {R"(Level_all_start {"mode_id":"Mission","level_id":"10_Mission","car_id":"2"})",
          "Level_10_start_Mission {}"}},
        {[] { Logger::LevelStart(ModeOption{7}, 11, 2); },
         {R"(Level_all_start {"mode_id":"7","level_id":"11_7","car_id":"2"})"}},
        {[] { Logger::LevelSuccess(Mission, 3, 7, 95); },
         {R"(Level_all_win {"mode_id":"Mission","level_id":"3_Mission","car_id":"7","time_play":"95"})",
          R"(level_up {"level":"3","character":"7"})", R"(Level_03_win_Mission {"car_id":"7","time_play":95})"}},
        {[] { Logger::LevelFailCrashed(Endless, -1, 7, 4, ControlVihecle::Left); },
         {R"(Level_all_failed_crashed {"mode_id":"Endless","level_id":"-1_Endless","car_id":"7"})",
          R"(Level_endless_failed_crashed {"time_play":"4"})"}},
        {[] { Logger::LevelFailCrashed(Dual, 2, 7, 4, ControlVihecle::TiltSteering); },
         {R"(Level_all_failed_crashed {"mode_id":"Dual","level_id":"2_Dual","car_id":"7"})",
          R"(Level_02_failed_crashed_Dual {"bot_index":"4","control_type":"TiltSteering"})"}},
        {[] { Logger::LevelFailTimeup(Endless, -1, 7, ControlVihecle::Right); },
         {R"(Level_all_failed_timeup {"mode_id":"Endless","level_id":"-1_Endless","car_id":"7"})",
          R"(Level_-01_failed_timeup_Endless {"control_type":"Right"})"}},
        {[] { Logger::LevelRevive(Challenge, 5, 7, "Crash"); },
         {R"(Level_all_revive {"mode_id":"Challenge","level_id":"5_Challenge","car_id":"7","fail_type":"Crash"})",
          "Level_05_revive_Crash_Challenge {}"}},
        {[] { Logger::BuyCar(Mission, 4, 9, "GOLD"); },
         {R"(Buy_Car_All {"mode_id":"Mission","type_buy":"GOLD","car_id":"9","level_id":"4"})"}},
        {[] { Logger::UpgradeSuccess(4, 9, "GOLD", "power"); },
         {R"(Upgrade_success {"car_id":"9","type_buy":"GOLD","level_id":"4","Upgrade_Type":"power"})"}},
        {[] { Logger::DayRetention(1, 4); }, {R"(D1Retention {"level_id":"4"})"}},
        {[] { Logger::RegularEvent("odd{}name", 1.5f); }, {R"(odd{}name {"time_wait":"1.5"})"}},
    };
    LaunchWithAnalytics();
    for (const auto& [send, expected] : cases) {
        send();
        // Taken after every call, so that a surplus line fails the case that sent it.
        EXPECT_EQ(TakeEvents(), expected);
    }
}

TEST_F(Analytics, AMaskedAdUnitStillShowsInTheDebugLine) {
    LaunchWithAnalytics(R"({"analytics": {"logDebug": true, "logAdUnit": false}})");
    // Masking empties ad_id in the recorded event only; the debug line keeps the real id.
    Logger::NativeCall("unit-7");
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Ad_native_call {"ad_id":""})"));
    EXPECT_THAT(log, Contains("===[Firebase Log] Send event: Ad_native_call, Parameter (ad_id: unit-7)"));
}

TEST_F(Analytics, RevenueGoesWhereTheSwitchesSay) {
    LaunchWithAnalytics(R"({"analytics": {"PushAdmobAndroid": true}})");
    // Clears what the launch left in the attribution file, since the check below expects exactly
    // two lines.
    TakeEvents("", "attribution.jsonl");
    // The amount is in millionths: 12'345 becomes 0.012345. The switch adds the Android event
    // beside the general one.
    Logger::OnImpressAds({12'345, "USD"}, "");
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(ad_impression {"currency":"USD","value":0.012345})",
                                          R"(ad_impression_android {"currency":"USD","value":0.012345})"));
    EXPECT_THAT(TakeEvents("", "attribution.jsonl"),
                ElementsAre(HasSubstr(R"("revenue":0.012345,"currency":"USD","ad_type":"")"),
                            R"(ad_imperssion_custom {"af_revenue":"0.012345"})"));

    // Default settings silence both Firebase events, while attribution still receives one line.
    FirebaseManager::Instance()->settings = {};
    Logger::OnImpressAds({1, "USD"}, "");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(TakeEvents("", "attribution.jsonl").size(), 1u);
}

TEST_F(Analytics, AFullFileIsSetAsideAcrossRuns) {
    // Two fillers take 4/5 of the limit and a third would make 6/5, so the first two move to
    // events.1 and the third starts a new file. A fresh EventFile for each line shows that the
    // size is not remembered by the object.
    const AnalyticsParameters bulk{{"filler", std::string(EventFile::MaxBytes * 2 / 5, 'x')}};
    for (const char* name : {"first", "second", "third"}) EventFile{"events"}.Append(name, bulk);
    EXPECT_EQ(TakeEvents("", "events.1").size(), 2u);
    EXPECT_EQ(TakeEvents("third", "events").size(), 1u);
}

TEST_F(Analytics, ABrokenSettingsFileIsIgnoredWholeWithAWarning) {
    // The second text is valid JSON with an unknown ad name. Its offline switch must not take
    // effect either: settings apply as a whole or not at all.
    for (const char* text : {"{", R"({"offline": true, "ads": {"rewarded": {"Nonsense": {}}}})"}) {
        log.clear();
        Launch(text);
        EXPECT_TRUE(Application::reachable());
        EXPECT_THAT(log, Contains(HasSubstr("services.json")));
    }
    // The control case: on its own, the same switch does work.
    Launch(R"({"offline": true})");
    EXPECT_FALSE(Application::reachable());
}

// Splits a fetch in two, so that a test can act between the request and its answer.
class RemoteFetch : public Analytics {
protected:
    void Begin(const std::string& source) {
        successes = 0;
        // Doubled braces are literal ones for fmt; the single pair takes the source.
        Launch(fmt::format(R"({{"remoteConfig": "{}"}})", source));
        FirebaseManager::Instance()->InitFirebase([this] { ++successes; });
        Run(0.5f);
    }
    void Finish() {
        // Waits for the requests themselves; the frames run afterwards let the game take in the
        // result.
        Web::AwaitAll();
        Run(0.5f);
    }

    int successes = 0;
};

TEST_F(RemoteFetch, GoodValuesChangeTheGameAndUnreadableOnesAreSkipped) {
    // Bad values are skipped one by one and leave their defaults, while good neighbours still
    // apply. The string "2" is read as a number, but 2.5 is refused for InterLose. ShowInter
    // leaves the interstitial ready.
    LoopbackServer server{R"({"BannerSize": -1, "DurationBetweenAds": 7.5, "InterLose": 2.5, "TimeFirstInter": "NaN",
        "TimeLoadInter": 1e300, "TimeLoadNative": [], "TimeShowCloseAge": "2", "UseAdmobMrec": "maybe",
        "UseAdmobReward": false, "ShowInter": false})"};
    Begin(server.address());
    Finish();

    RemoteConfig expected;
    expected.DurationBetweenAds = 7.5f;
    expected.TimeShowCloseAge = 2;
    expected.UseAdmobReward = false;
    EXPECT_EQ(RemoteDefaults(data().remoteConfig), RemoteDefaults(expected));
    EXPECT_EQ(RemoteDefaults(data().player.remoteConfig), RemoteDefaults(expected));
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(log, Contains(HasSubstr("Ignored")).Times(6));

    // Comes after the fetch, so that the rewarded switch is already off when ads start.
    ads().InitGoogleAds();
    Run(1);
    EXPECT_TRUE(ads().IsInterReady());
    EXPECT_FALSE(ads().IsRewardReady());
}

TEST_F(RemoteFetch, TheGameRunsOnWhileASlowServerThinks) {
    LoopbackServer server{R"({"InterLose": 3})"};
    server.stalled = true;
    Begin(server.address());
    // With the half second in Begin this makes 75 seconds of waiting, which the event below
    // reports as 15, so time_wait is not a plain count of seconds.
    Run(74.5f);
    EXPECT_EQ(successes, 0);

    // Must come before Finish, which waits for the answer.
    server.stalled = false;
    Finish();
    EXPECT_EQ(data().remoteConfig.InterLose, 3);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Fetch_remote_success {"time_wait":"15"})"));
}

TEST_F(RemoteFetch, AnAbsentOrMalformedSourceChangesNothing) {
    // In turn: a body without its closing brace, valid JSON that is not an object, and a good body
    // sent with status 500.
    const LoopbackServer cutShort{R"({"InterLose": 3)"}, noObject{"[3]"}, refusing{R"({"InterLose": 3})", 500};
    // The temporary server is gone by the end of this statement, so nothing answers at its
    // address.
    const std::string absent = LoopbackServer{""}.address();
    for (const std::string& source :
         Lines{absent, cutShort.address(), noObject.address(), refusing.address(), "none.json"}) {
        Begin(source);
        Finish();
        EXPECT_EQ(successes, 0) << source;
        EXPECT_EQ(data().remoteConfig.InterLose, 0) << source;
        EXPECT_EQ(FirebaseManager::RemoteStatus(), FirebaseStatus::UnknownError) << source;
    }
}

TEST_F(RemoteFetch, AFileInTheDataFolderServesToo) {
    Files::WriteAtomically(Application::DataPath("remote.json"), R"({"InterLose": 3})");
    // A local file needs no Finish: it is read within the frames that Begin runs.
    Begin("remote.json");
    EXPECT_EQ(data().remoteConfig.InterLose, 3);
}

}  // namespace
}  // namespace nm
