/*
 * Exercises the ads that cover the whole screen: interstitials, the gate in front of them,
 * rewarded and app open ads. Tests change the providers' failures, the latency or the remote
 * configuration, ask for an ad and let the clock run. They then compare callbacks, logged events
 * and the state of time and sound. Loading and watching an ad take time, so the lengths given to
 * Run are part of what is tested.
 */
#include "core/ui/kit/buttons.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "services/ads/button_inter.h"
#include "services/ads/button_reward.h"
#include "services/ads/loading_inter.h"
#include "services/services_test.h"

namespace nm {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Seconds that see an ad through from its opening to its closing by itself.
constexpr float WholeAd = 4;

class FullScreenAds : public ServicesTest {
protected:
    // Waits first, so that an ad just closed has time to go, then checks that no pause, mute or ad
    // flag was left behind.
    void ExpectGameRunning() {
        Run(1.2f);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(AudioListener::volume(), 1);
        EXPECT_FALSE(ads().ShowAds());
    }

    // Whether a request for an interstitial brings one up. It is then left to end.
    bool InterstitialShows() {
        ads().ShowInter("test", nullptr);
        const bool shown = IsUp("InterstitialAdScreen");
        if (shown) Run(WholeAd);
        return shown;
    }

    Widget<LabelButton> AddTestButton() {
        return AddButton(ScreenStack::Instance()->layer(UiLayer::Screens), "btnTest", ButtonKind::Ad, "TEST");
    }
};

TEST_F(FullScreenAds, TheLoadingScreenHearsOfTheStartUpLoadsHoweverTheyEnd) {
    struct Case {
        const char* settings;
        Action prepare;
        int reports;
        bool opensWithAd;
    };
    const Case cases[]{
        {"{}", [] {}, 1, true},
        {R"({"failures": ["BannerLoad", "InterstitialLoad"]})", [] {}, 1, false},
        {"{}", [] { data().remoteConfig.UseAdmobInterSplash = false; }, 1, false},
        {"{}", [] { data().sessionVip = true; }, 1, false},
        {R"({"ads": {"useMrecOpen": false}})", [] {}, 0, true},  // a native start-up ad is not counted
        // A unit with nothing to load fails at once.
        {R"({"ads": {"interstitials": {"Inter_Open": null}}})", [] {}, 1, false},
        {R"({"ads": {"interstitials": {"Inter_Open": {"ids": []}}}})", [] {}, 1, false},
        {R"({"ads": {"rectangles": {"Mrec_Open": null}}})", [] {}, 1, true},
        {R"({"ads": {"rectangles": {"Mrec_Open": {"ids": []}}}})", [] {}, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        LaunchWithAnalytics(test.settings);
        // Comes after the launch, which loads the data afresh, and before the loads it is meant to
        // disturb.
        test.prepare();
        int reports = 0, done = 0;
        ads().OnFirstAdsLoaded.Connect(ads(), [&] { ++reports; });
        ads().InitSplashInter();
        Run(2);
        EXPECT_EQ(reports, test.reports);
        EXPECT_TRUE(ads().IsRewardReady());
        EXPECT_THAT(TakeEventNames(), Contains("Ad_reward_call").Times(1));

        ads().ShowInterSplash([&] { ++done; });
        EXPECT_EQ(IsUp("InterstitialAdScreen"), test.opensWithAd);
        Run(WholeAd);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(FullScreenAds, AWaterfallStopsAtTheFirstIdThatFills) {
    // The ids are tried in order: a and b fail, c fills, and d is never called. The spaces around
    // b must be dropped for it to match the failing unit.
    LaunchWithAds(R"({"failingAdUnits": ["a", "b"],
                      "ads": {"interstitials": {"Inter_Default": {"ids": ["a", " b ", "c", "d"]}}}})");
    EXPECT_THAT(TakeEventNames("Ad_inters"),
                ElementsAre("Ad_inters_call", "Ad_inters_call_failed", "Ad_inters_call", "Ad_inters_call_failed",
                            "Ad_inters_call", "Ad_inters_call_available"));
    EXPECT_TRUE(ads().IsInterReady());
}

TEST_F(FullScreenAds, AFailedPassCapsLoadsForThirtySeconds) {
    LaunchWithAds(R"({"failures": ["InterstitialLoad"]})");
    providers().failures.clear();
    TakeEvents();
    // The launch has already run the ads for 1.5 s, so the next request comes at about 28.5 s,
    // inside the cap, and is dropped without an event. The one after it comes at about 31.5 s and
    // loads.
    Run(27);
    ads().LoadAdmobInter(InterName::Inter_Default);
    Run(3);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    ads().LoadAdmobInter(InterName::Inter_Default);
    EXPECT_TRUE(RunUntil([] { return ads().IsInterReady(); }));
}

TEST_F(FullScreenAds, TheFirstIntervalIsSpentOnceAndLaterOnesCountFromTheLastAd) {
    LaunchWithAds();
    data().remoteConfig.TimeFirstInter = 100;
    data().remoteConfig.DurationBetweenAds = 10;
    // The first two requests are refused, the first one using up the interval of 100 s. The
    // request 9 s later succeeds at about 10.5 s after the ads were set up, so only the 10 s
    // interval still holds.
    EXPECT_FALSE(InterstitialShows());
    EXPECT_FALSE(InterstitialShows());
    Run(9);
    EXPECT_TRUE(InterstitialShows());
    // The ad was given 4 s, so the next request comes 12 s after it opened and is still too early:
    // the 10 s count from its end. Two seconds more are enough.
    Run(8);
    EXPECT_FALSE(InterstitialShows());
    Run(2);
    EXPECT_TRUE(InterstitialShows());
}

TEST_F(FullScreenAds, AnInterstitialCoversAndStopsTheGameAndCanBeClosedAfterASecond) {
    for (const Key key : {Key::Escape, Key::Enter}) {
        LaunchWithAds();
        const auto button = AddTestButton();
        TakeEvents();
        int done = 0;
        ads().ShowInter("complete_Level", [&] { ++done; });
        Run(0.5f);
        // Half a second in, the key must do nothing. The same key at 1.4 s closes the ad, well
        // before it would end by itself.
        Press(key);
        Run(0.9f);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(Time::scale(), 0);
        EXPECT_EQ(AudioListener::volume(), 0);
        EXPECT_THAT(UiInspection::WhyUntappable(button.rectTransform()), HasSubstr("covered"));
        EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());

        Press(key);
        Run(0.3f);
        EXPECT_EQ(done, 1);
        ExpectGameRunning();
        // The last two events are the next ad being loaded, as those of the launch were taken
        // before the show.
        EXPECT_THAT(TakeEventNames(), ElementsAre("Ad_inters_show_Active", "ad_impression", "Ad_inters_show_Success",
                                                  "Ad_inters_call", "Ad_inters_call_available"));
    }
}

// Six set-ups times nine troubles make 54 launches. In each, the gate must run the action once,
// with or without an ad, and leave the game running.
TEST_F(FullScreenAds, TheGateRunsEveryActionExactlyOnceWhateverGoesWrong) {
    const Action troubles[]{
        [] {},
        [] { providers().failures = {ServiceFailure::InterstitialLoad}; },
        [] { providers().failures = {ServiceFailure::InterstitialShow}; },
        [] { providers().adLatency = 9; },
        [] { Application::SetReachable(false); },
        [] { data().remoteConfig.ShowInter = false; },
        [] { data().remoteConfig.UseAdmobInter = false; },
        [] { data().remoteConfig.TimeFirstInter = data().remoteConfig.DurationBetweenAds = 100; },
        [] { data().sessionVip = true; },
    };
    const char* setUps[]{
        "{}",
        R"({"ads": {"interstitials": {"Inter_Default": {"preload": false}}}})",
        R"({"ads": {"interstitials": {"Inter_Default": {"ids": []}}}})",
        R"({"ads": {"interstitials": {"Inter_Default": null}}})",
        R"({"ads": {"Mediation": "IRON"}})",
        R"({"ads": {"Mediation": "MAX"}})",
    };
    for (const char* setUp : setUps) {
        for (const Action& trouble : troubles) {
            SCOPED_TRACE(fmt::format("{}, trouble {}", setUp, &trouble - troubles));
            LaunchWithAnalytics(setUp);
            trouble();
            ads().InitGoogleAds();
            Run(1.5f);
            std::array runs{0, 0, 0};
            // Three requests in one step, so the later ones do not wait for the first to finish.
            // The last passes false where the others pass true. Each counter is bound by reference
            // and must end at 1.
            for (int& count : runs)
                LoadingInter::Instance()->ShowInter(
                    "test", [&count] { ++count; }, &count != &runs[2]);
            Run(15);
            EXPECT_THAT(runs, testing::Each(1));
            ExpectGameRunning();
        }
    }
}

TEST_F(FullScreenAds, AGateButtonLoadsOnDemandBehindACountdown) {
    LaunchWithAds(R"({"adLatency": 2, "ads": {"interstitials": {"Inter_Default": {"preload": false}}}})");
    int done = 0;
    AddTestButton().Add<ButtonInter>(true).OnInterSuccess.Connect(ads(), [&] { ++done; });
    TapNamed("btnTest");
    // The ad takes 2 s to load, so at 1.5 s the countdown still shows, and at 2.5 s the ad is up.
    Run(1.5f);
    EXPECT_THAT(VisibleTexts(), Contains("4"));
    Run(1);
    EXPECT_TRUE(IsUp("InterstitialAdScreen"));
    EXPECT_EQ(done, 0);
    Run(WholeAd);
    EXPECT_EQ(done, 1);
    EXPECT_THAT(TakeEvents("Ad_inters_show_Success"), ElementsAre(HasSubstr(R"("Placement":"btnTest")")));
}

TEST_F(FullScreenAds, ARewardIsPaidOnlyForAnAdWatchedToItsEnd) {
    LaunchWithAds();
    // A rewarded ad still shows in a VIP session, unlike the interstitial at start-up.
    data().sessionVip = true;
    std::vector<ADTYPE> paid;
    int notReady = 0;
    ads().OnRewardComplete.Connect(ads(), [&](ADTYPE type) { paid.push_back(type); });
    ads().OnRewardNotReady.Connect(ads(), [&] { ++notReady; });

    ads().ShowReward(ADTYPE::Spin);
    // The ad is still playing at 2.8 s, so closing it pays nothing for Spin.
    Run(2.8f);
    EXPECT_EQ(Time::scale(), 0);
    TapNamed("btnClose");
    Run(0.3f);
    ExpectGameRunning();

    // Failing the load as well keeps a replacement from arriving during the checks, so the next
    // request finds no ad ready.
    providers().failures = {ServiceFailure::RewardedShow, ServiceFailure::RewardedLoad};
    ads().ShowReward(ADTYPE::MoreTime);
    ExpectGameRunning();
    providers().failures.clear();
    ads().ShowReward(ADTYPE::MoreTime);
    EXPECT_EQ(notReady, 2) << "the player hears of the show that failed, and of the ad still loading after it";
    Run(1);

    ads().ShowReward(ADTYPE::X3Gold);
    Run(WholeAd);
    ExpectGameRunning();
    EXPECT_THAT(paid, ElementsAre(ADTYPE::X3Gold));
}

TEST_F(FullScreenAds, AnOnDemandRewardButtonSurvivesAFailedLoadAndShowsOnlyWhatItAskedFor) {
    LaunchWithAds(R"({"failures": ["RewardedLoad"], "ads": {"rewarded": {"Reward_Default": {"preload": false}}}})");
    const auto button = AddTestButton();
    int rewards = 0;
    button.Add<ButtonReward>(ADTYPE::X3Gold).OnRewardSuccess.Connect(ads(), [&] { ++rewards; });
    Tap(*button);
    EXPECT_FALSE(button->interactable());
    Run(1);

    providers().failures.clear();
    Tap(*button);
    Run(1 + WholeAd);
    EXPECT_EQ(rewards, 1);

    // A load the button did not ask for must not open an ad, and a reward of another type must not
    // count for it.
    ads().LoadAdmobReward(RewardName::Reward_Default);
    Run(1);
    EXPECT_FALSE(IsUp("RewardedAdScreen"));
    ads().ShowReward(ADTYPE::ReviveCrash);
    Run(WholeAd);
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAds, APreloadedAppOpenAdShowsFromTheSecondReturnAndNeverRightAfterAnotherAd) {
    LaunchWithAds();
    // Nothing is logged before gameLoaded is set. The first return after that only loads an ad,
    // for a later one to show.
    ComeBack();
    EXPECT_THAT(TakeEvents("Ad_open"), IsEmpty());
    ads().gameLoaded = true;
    ComeBack();
    Run(1);
    EXPECT_THAT(TakeEventNames(), ElementsAre("Ad_open_show", "Ad_open_not_ready", "Ad_open_call", "Ad_open_ready"));

    ASSERT_TRUE(InterstitialShows());
    ComeBack();
    EXPECT_FALSE(IsUp("AppOpenAdScreen"));
    Run(1);
    ComeBack();
    Run(1);
    EXPECT_TRUE(IsUp("AppOpenAdScreen"));
    // Unlike an interstitial, an app open ad leaves time running.
    EXPECT_EQ(Time::scale(), 1);
    Run(WholeAd);
    EXPECT_TRUE(ads().OpenAdsReady());
}

TEST_F(FullScreenAds, AnOnDemandAppOpenAdKeepsTheLoadingScreenInformed) {
    LaunchWithAds(R"({"ads": {"appOpen": {"preload": false}}})");
    ads().gameLoaded = true;
    std::vector<bool> waits;
    ads().OnAppOpenLoad.Connect(ads(), [&](bool waiting) { waits.push_back(waiting); });
    ComeBack();
    ComeBack();
    ASSERT_TRUE(RunUntil([] { return ads().OpenAdsReady(); }));
    // Read and cleared together, so that the check after the failed load starts from false.
    EXPECT_TRUE(std::exchange(ads().loadOpenAd, false));
    ads().ShowAdmobOpenAds();
    Run(WholeAd);
    EXPECT_THAT(waits, ElementsAre(true, false));
    EXPECT_FALSE(ads().OpenAdsReady());

    providers().failures = {ServiceFailure::AppOpenLoad};
    ComeBack();
    Run(1);
    EXPECT_FALSE(ads().loadOpenAd);
    EXPECT_THAT(TakeEventNames(), Contains("Ad_open_call_fail").Times(2));
}

TEST_F(FullScreenAds, AfterAnOfflineStartTheAdsLoadWhenTheNetworkComes) {
    LaunchWithAds(R"({"offline": true})");
    EXPECT_THAT(TakeEvents("Ad_"), IsEmpty());
    // The test does not ask for ads again: the network's return alone must start the loads.
    Application::SetReachable(true);
    EXPECT_TRUE(RunUntil([] { return ads().IsRewardReady(); }));
}

}  // namespace
}  // namespace nm
