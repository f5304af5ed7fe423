/*
 * Plays the consent form as a player would and checks when ads may start. Each launch in a test
 * reuses the same data folder and hands the UMP sequence a start-up routine of the test's own. Two
 * counters, one for starts and one for refusals, are then compared with the events logged. Answers
 * outlive a launch, so a second launch shows what was remembered.
 */
#include "services/consent/ump.h"
#include "services/services_test.h"

namespace nm {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class Consent : public ServicesTest {
protected:
    // A coroutine handed to the gathering, which runs it once ads are allowed. The wait means that
    // a start counts only after the clock has run.
    Sequence StartAds() {
        co_await WaitSeconds(0.1f);
        ++starts;
        ads().InitSplashInter();
    }

    void Gather() {
        UMP& ump = *UMP::Instance();
        ump.StartSequence(ump.DOGatherConsent(StartAds()));
    }

    void LaunchAndGather(const std::string& overrides = "{}") {
        starts = refusals = 0;
        LaunchWithAnalytics(overrides);
        // Connected before gathering, so that a refusal reported during it is counted.
        UMP::Instance()->OnAdsRefused.Connect(ads(), [this] { ++refusals; });
        Gather();
        Run(1);
    }

    // Asks for every format, as the game's screens would.
    void ExpectNoAdRequests() {
        // With this false, a return from the background asks for no app open ad, and that part of
        // the check would prove nothing.
        ads().gameLoaded = true;
        ads().ShowMrec(MrecName::Mrec_Default, true);
        ads().RequestNative(NativeName::Native_Banner, nullptr);
        ads().LoadSmallBanner(true);
        ads().ShowReward(ADTYPE::Spin);
        ads().ShowInter("test", nullptr);
        ComeBack();
        Run(1);
        EXPECT_THAT(TakeEventNames("Ad_"), testing::Not(testing::Contains(testing::HasSubstr("_call"))));
    }

    int starts = 0;
    int refusals = 0;
};

TEST_F(Consent, AdsStartOnceAfterAcceptanceWhichIsRemembered) {
    LaunchAndGather();
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());
    EXPECT_THAT(TakeEventNames(), ElementsAre("ump_loadshow"));
    // A second gathering while the form is open must neither start the ads twice nor log a second
    // form.
    Gather();
    ExpectNoAdRequests();
    Press(Key::Enter);
    Run(2);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(ads().IsRewardReady());
    EXPECT_THAT(TakeEventNames("ump"), ElementsAre("ump_loadshow_success", "ump_status_Obtained"));

    LaunchAndGather();
    EXPECT_FALSE(IsUp("ConsentForm"));
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(TakeEventNames("ump"), ElementsAre("ump_status_Obtained", "ump_update_success_Obtained"));
}

TEST_F(Consent, DecliningIsRememberedUntilReset) {
    LaunchAndGather();
    TapNamed("btnDecline");
    ExpectNoAdRequests();
    EXPECT_EQ(refusals, 1);

    LaunchAndGather();
    EXPECT_FALSE(IsUp("ConsentForm"));
    ExpectNoAdRequests();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(refusals, 1);

    UMP::Instance()->ResetConsentInformation();
    LaunchAndGather();
    EXPECT_TRUE(IsUp("ConsentForm"));
}

TEST_F(Consent, ThePrivacyOptionsTakeEffectAtOnceEitherWay) {
    LaunchAndGather();
    TapNamed("btnDecline");
    Run(1);
    UMP::Instance()->ShowPrivacyOptionsForm(nullptr, nullptr);
    TapNamed("btnAccept");
    Run(2);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(ads().IsRewardReady());

    UMP::Instance()->ShowPrivacyOptionsForm(nullptr, nullptr);
    TapNamed("btnDecline");
    Run(1);
    // Drops the ad calls logged while consent stood, which the check below would take for new
    // ones.
    TakeEvents();
    ExpectNoAdRequests();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(Consent, OtherOutcomesAreReportedAndStartAdsOnlyIfAllowed) {
    const std::tuple<const char*, int, Lines> cases[]{
        {R"({"consentRequired": false})", 1, {"ump_update_success_NotRequired", "ump_status_NotRequired"}},
        {R"({"consent": {"debugGeography": "NotEEA"}})",
         1,
         {"ump_update_success_NotRequired", "ump_status_NotRequired"}},
        {R"({"offline": true})", 0, {"ump_update_error_Unknown", "ump_status_Unknown"}},
        {R"({"failures": ["ConsentForm"]})", 0, {"ump_loadshow", "ump_loadshow_error", "ump_status_Required"}},
    };
    for (const auto& [overrides, expectedStarts, events] : cases) {
        LaunchAndGather(overrides);
        EXPECT_EQ(starts, expectedStarts) << overrides;
        // Each case ends in one of the two: one start and no refusal, or no start and one refusal.
        EXPECT_EQ(refusals, 1 - expectedStarts) << overrides;
        EXPECT_EQ(TakeEventNames("ump"), events);
    }
}

}  // namespace
}  // namespace nm
