/*
 * Tests when banners, rectangles and native ads load, appear and go away, and where they are
 * placed. The fixture doubles as the host that the ad service asks for a native panel, so a test
 * steers it through inGarage and bannerWanted. Requests are answered while frames run, which is
 * why most checks follow a Run, and recorded events show which requests were really made.
 */
#include "core/ui/kit/buttons.h"
#include "engine/platform/screen.h"
#include "services/ads/admob_native.h"
#include "services/ads/admob_native_ui.h"
#include "services/ads/banner_placement.h"
#include "services/services_test.h"

namespace nm {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class Banners : public ServicesTest, public NativeBannerHost {
protected:
    static AdmobNativeUI& AddPanel(NativeUIName style) {
        return AdmobNativeUI::Add(ScreenStack::Instance()->layer(UiLayer::Banners), "panel", style);
    }

    // Call after launching and before RequestNativeBanner, which passes on garagePanel.
    void HostBanners() {
        garagePanel = &AddPanel(NativeUIName::Native_Banner);
        racePanel = &AddPanel(NativeUIName::Native_Banner);
        ads().bannerHost = this;
    }

    AdmobNativeUI* GetNativeBannerType() override {
        // Hides both panels first, so that the one for the other place cannot stay on screen.
        for (const AdmobNativeUI* panel : {garagePanel, racePanel}) panel->SetActive(false);
        return ads().inGarage ? garagePanel : racePanel;
    }
    void RequestNativeBanner() override { ads().RequestNative(NativeName::Native_Banner, garagePanel); }
    bool ShowNativeBanner() const override { return bannerWanted; }

    // Whether asking for the rectangle leads to a request.
    bool LoadsMrec() {
        // Drops earlier events, which could otherwise pass for a request made here.
        TakeEvents();
        ads().LoadMrec(MrecName::Mrec_Default);
        Run(1);
        return !TakeEvents("Ad_banner_call").empty();
    }

    AdmobNativeUI* garagePanel = nullptr;
    AdmobNativeUI* racePanel = nullptr;
    bool bannerWanted = true;
};

TEST(BannerPlacement, SidesAreCentredDownTheScreenAndThenOffset) {
    // The size in pixels is 300 by 250 after dividing by the scale. On the right, x is 914 - 300 +
    // 10 = 624. The height is 1080 / 2.625, about 411, which leaves about 80 above the centred
    // banner; the offset of 5 is taken off, giving 75.
    const AdScreen screen{.scale = 2.625f, .safeWidth = 914, .pixels = {2400, 1080}};
    EXPECT_EQ(CornerAtSide(screen, {787.5f, 656.25f}, ScreenSide::Right, {10, 5}), Size(624, 75));
    EXPECT_EQ(CornerAtSide(screen, {787.5f, 656.25f}, ScreenSide::Left, {10, 5}), Size(10, 75));
}

TEST_F(Banners, ARectangleIsReplacedOnlyWhenStaleOrSeen) {
    LaunchWithAds();
    EXPECT_TRUE(LoadsMrec());
    // The loaded rectangle is about 61 seconds old at the second request and kept, and about 102
    // at the third and replaced.
    Run(60);
    EXPECT_FALSE(LoadsMrec());
    Run(40);
    EXPECT_TRUE(LoadsMrec());
    // Showing it uses it up, so even a fresh one is replaced, and the rectangle stays up
    // meanwhile.
    ads().ShowMrec(MrecName::Mrec_Default, false);
    EXPECT_TRUE(LoadsMrec());
    EXPECT_TRUE(IsUp("MediumRectangle"));
}

TEST_F(Banners, ARectangleAppearsInItsOwnRoomOnlyWhileWanted) {
    for (const Size size : {Size{1280, 720}, Size{1024, 768}, Size{2520, 1080}}) {
        LaunchWithAds();
        Screen::SetSize(size);
        Step();
        ads().ShowMrec(MrecName::Mrec_End_Level, true);
        // Hidden before the load finishes: the late answer must not bring it up.
        ads().HideMrec(MrecName::Mrec_End_Level);
        Run(1);
        EXPECT_FALSE(IsUp("MediumRectangle"));

        ads().ShowMrec(MrecName::Mrec_End_Level, true);
        // No frames are needed this time, because the rectangle is already loaded.
        ASSERT_TRUE(IsUp("MediumRectangle"));
        const Rect bounds = Element("MediumRectangle")->canvasBounds();
        EXPECT_NEAR(bounds.min.x - Element("Toast")->canvasBounds().min.x, 120, 1);
        EXPECT_NEAR(bounds.center().y, 0, 2);
        EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());
    }
}

TEST_F(Banners, OnlyACollapsibleSmallBannerShowsUnasked) {
    LaunchWithAds(R"({"ads": {"smallBanner": {"use": true}}})");
    EXPECT_FALSE(IsUp("SmallBanner"));
    ads().DisplayBanner(true);
    EXPECT_TRUE(IsUp("SmallBanner"));

    // One failing unit does not end the attempt: the events show two calls, one failure and one
    // banner ready.
    LaunchWithAds(R"({"failingAdUnits": ["banner-high"], "ads": {"smallBanner": {"use": true, "collapsible": true}}})");
    ASSERT_TRUE(IsUp("SmallBanner"));
    EXPECT_EQ(Element("SmallBanner")->size(), Vec2(720, 96));
    EXPECT_THAT(TakeEventNames("Ad_banner"),
                ElementsAre("Ad_banner_call", "Ad_banner_call", "Ad_banner_call_fail", "Ad_banner_ready"));
}

TEST_F(Banners, AnEmptyIdListLeavesNothingLoading) {
    LaunchWithAds(R"({"ads": {"smallBanner": {"use": true, "ids": []}}})");
    // Without an id no answer will ever come to clear the loading state, so it must not be left
    // set.
    EXPECT_FALSE(ads().smallBannerLoading());
    AdmobNative unit{ads(), NativeName::Native_Age, {}};
    unit.LoadNativeAd(nullptr, nullptr, true);
    EXPECT_FALSE(unit.isLoading());
}

TEST_F(Banners, RemovingAdsStopsEveryBanner) {
    LaunchWithAds();
    HostBanners();
    TakeEvents();
    data().player.removeAds = true;
    // Put up by hand, so that its absence at the end shows that removing ads took it down.
    garagePanel->SetActive(true);
    RequestNativeBanner();
    ads().LoadSmallBanner(true);
    ads().ShowMrec(MrecName::Mrec_Default, true);
    Run(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_FALSE(IsUp("panel"));
}

TEST_F(Banners, ANativeBannerFollowsThePlayerAndTakesClicksOnlyOnItself) {
    LaunchWithAds();
    HostBanners();
    RequestNativeBanner();
    // Changed after the request, which named the garage panel: the host is asked again for the
    // place the player is in now.
    ads().inGarage = false;
    Run(1);
    EXPECT_FALSE(garagePanel->isActiveAndEnabled());
    ASSERT_TRUE(racePanel->isActiveAndEnabled());
    const Rect strip = Element("strip")->canvasBounds(), clicks = Element("clickArea")->canvasBounds();
    EXPECT_EQ(clicks.min, strip.min);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(clicks.max, strip.max)));
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());

    // A copy, because the click replaces the ad and with it the headline.
    const std::string before = racePanel->views.adHeadline->text();
    TapNamed("clickArea");
    Run(1);
    EXPECT_NE(racePanel->views.adHeadline->text(), before);

    RequestNativeBanner();
    // Withdrawn after the request but before the answer, so the new ad must not show either.
    bannerWanted = false;
    Run(1);
    EXPECT_FALSE(IsUp("panel"));
}

TEST_F(Banners, ANativeAdFilledTwiceIsPaidForOnce) {
    LaunchWithAds();
    TakeEvents();
    ads().RequestNative(NativeName::Native_Language, nullptr);
    // Sent before any answer, so it joins the first request: one call, and later one impression
    // although two panels are filled.
    ads().RequestNative(NativeName::Native_Language, nullptr);
    Run(1);
    for (int i = 0; i < 2; ++i) ads().SetNativeAds(NativeName::Native_Language, &AddPanel(NativeUIName::Default));
    Run(1);
    EXPECT_THAT(TakeEventNames(),
                ElementsAre("Ad_native_call", "Ad_native_ready", "Ad_native_impression", "ad_impression"));
}

TEST_F(Banners, AFullScreenNativePanelClosesAfterItsCountdown) {
    LaunchWithAds();
    // A Ref turns false once the panel is gone, which the last line relies on.
    const Ref<AdmobNativeUI> panel = AddPanel(NativeUIName::Native_Inter);
    int closed = 0;
    panel->OnInterSuccess = [&] { ++closed; };
    panel->Show();
    ads().RequestNative(NativeName::Native_Default, panel.get());
    Run(5.7f);
    EXPECT_FALSE(IsUp("adLoading"));
    // Too early to close: the X is still visible afterwards. Only the second Escape closes the
    // panel, and the callback runs once.
    Press(Key::Escape);
    Run(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("X"));
    Press(Key::Escape);
    Run(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel);
}

TEST(NativeIcon, ResizingKeepsColoursAndDoesNotDarkenEdges) {
    Bitmap icon{{512, 256}};
    // The edge at column 255 falls inside a target pixel: column 139 covers source columns 254.2
    // to 256. With 256 white columns nothing would be mixed. Red must stay 255 there and only
    // alpha may drop, so clear pixels must not weigh in the colour.
    icon.Paste(Bitmap{{255, 256}, Colors::White}, {0, 0});
    AdmobNative::Resize(icon, 280, 140);
    EXPECT_EQ(icon.size, Size(280, 140));
    EXPECT_EQ(icon.at(0, 139).a, 255);
    EXPECT_EQ(icon.at(139, 0).r, 255);
    EXPECT_EQ(icon.at(279, 0).a, 0);
}

}  // namespace
}  // namespace nm
