/*
 * Starts the game's services on an empty scene, opens one ad or service screen and takes a
 * screenshot. StartServices comes first in each sheet, since the later steps reach the UI manager,
 * the ads controller and the SDK through their shared instances. Requests are then given time by
 * stepping the engine, and the picture is taken at the end. The sheets made through `add` differ
 * only in the function that opens their screen; the banners have their own drawing function.
 */
#include "core/ui/kit/elements.h"
#include "engine/platform/screen.h"
#include "flow/ui_manager.h"
#include "sdk/sdk.h"
#include "services/ads/admob_native_ui.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ui_loading_ads.h"
#include "services/game_services_manager.h"
#include "services/more_games/ui_more_game.h"
#include "services/services.h"
#include "shots/sheets.h"

namespace nm {
namespace {

// Advances the engine by whole frames, rounded to the nearest, so that pending work can go on
// between a request and the screenshot.
void Run(Engine& engine, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds / Engine::FrameLength); ++frame) engine.Step();
}

void StartServices(Engine& engine) {
    Screen::SetSize({1280, 720});
    UIManager& ui = GameObject::Create("UI").AddComponent<UIManager>();
    AddWallpaper(ui.layer(UiLayer::Screens));
    AddServiceScreens(ui);
    AddServices(GameObject::Create("First"));
    TheAds().InitGoogleAds();
    GameServicesManager::Instance()->DOLogIn();
    Run(engine, 0.5f);

    // Sent only after the login has had half a second of frames. The achievement and leaderboard
    // sheets are opened on top of this data.
    for (const int index : {0, 2, 6}) GameServicesManager::Instance()->SubmitAchievement(AchievementNames{index});
    for (const int points : {17, 64, 152, 388, 710, 1046, 1530, 2214}) {
        GameServicesManager::Instance()->SubmitUserPointScore(points, LeaderboardNames::UserPoint);
    }
}

// Straight from the provider: the manager shows nothing without the player's data.
void ShowFullScreen(Sdk& sdk, AD_FORMAT format, int productsToSkip) {
    // These native loads are requested and their results dropped before the full-screen ad is
    // asked for; the app-open sheet does this twice, the interstitial not at all.
    for (int i = 0; i < productsToSkip; ++i) sdk.ads.LoadNative(sdk, "sheet", [](const auto&) {});
    // Shows the ad from within the load callback, so nothing appears until the engine has been
    // stepped far enough for the load to finish. The callback counts on an ad being delivered.
    sdk.ads.LoadFullScreen(sdk, format, "sheet", [](const AdLoad<FullScreenAd>& load) { load.ad->Show(); });
}

void ShowNative(NativeName unit, NativeUIName style) {
    // The panel must exist before the request, which is given its address to fill.
    AdmobNativeUI& panel = AdmobNativeUI::Add(UIManager::Instance()->layer(UiLayer::Banners), "panel", style);
    TheAds().RequestNative(unit, &panel);
}

Bitmap DrawBanners(Engine& engine) {
    StartServices(engine);
    ShowNative(NativeName::Native_Banner, NativeUIName::Native_Banner);
    ShowNative(NativeName::Native_Language, NativeUIName::Default);
    // Both banners stay in scope until the screenshot has been taken.
    const auto rectangle = Sdk::Instance()->ads.CreateBanner("sheet", BannerSize::MediumRectangle, AdPosition::Center);
    const auto strip = Sdk::Instance()->ads.CreateBanner("sheet", BannerSize::Adaptive, AdPosition::Top);
    rectangle->Load({});
    strip->Load({});
    Run(engine, 1);
    return engine.Screenshot();
}

}  // namespace

void AddServiceSheets(std::vector<Sheet>& sheets) {
    const auto add = [&](const std::string& name, void (*show)(Sdk&)) {
        // `show` is copied into the closure, which runs after `add` has returned. The SDK instance
        // is fetched inside it, once StartServices has run.
        const auto make = [show](Engine& engine) {
            StartServices(engine);
            show(*Sdk::Instance());
            Run(engine, 1.6f);
            return engine.Screenshot();
        };
        sheets.push_back({"services_" + name, make});
    };
    sheets.push_back({"services_banners", DrawBanners});
    add("interstitial", [](Sdk& sdk) { ShowFullScreen(sdk, AD_FORMAT::Interstitial, 0); });
    add("rewarded", [](Sdk& sdk) { ShowFullScreen(sdk, AD_FORMAT::Rewarded, 1); });
    add("app_open", [](Sdk& sdk) { ShowFullScreen(sdk, AD_FORMAT::AppOpen, 2); });
    add("native_page", [](Sdk&) { ShowNative(NativeName::Native_Age, NativeUIName::Native_Inter); });
    add("ad_break", [](Sdk&) { UIManager::ShowPopup<UILoadingAds>(); });
    add("more_games", [](Sdk&) { UIManager::ShowPopup<UIMoreGame>(); });
    add("consent", [](Sdk& sdk) { sdk.consent.ShowPrivacyOptionsForm(sdk, [](const auto&) {}); });
    add("review", [](Sdk& sdk) { sdk.store.LaunchReviewFlow(sdk, [](bool) {}); });
    add("achievements", [](Sdk& sdk) { sdk.gameServices.ShowAchievements(); });
    add("leaderboard", [](Sdk& sdk) { sdk.gameServices.ShowLeaderboards(); });
}

}  // namespace nm
