/*
 * Brings the game from launch to an open garage. Start begins a sequence that loads the data,
 * starts making the car beside it, initialises Firebase, requests the garage scene, and then goes
 * on to consent and ads. InitDone turns true once the scene is loaded and the consent step has
 * begun. GetUserInfo then asks the first-run questions or goes on to InitGame, which opens the
 * garage. Update does one thing: after an offline start it waits for the network.
 */
#include "flow/steps/start_up.h"

#include "core/audio/audio_listener_target.h"
#include "core/data/save/file_data_helper.h"
#include "engine/base/dispatch.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "flow/menu_link.h"
#include "flow/scene_helper.h"
#include "flow/screens/ui_language.h"
#include "flow/screens/ui_select_age.h"
#include "flow/steps/banners.h"
#include "flow/steps/garage_entry.h"
#include "flow/ui_manager.h"
#include "flow/version.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_manager.h"
#include "services/consent/ump.h"

namespace nm {
namespace {

constexpr int FrameRate = 60;
// How long the consent step waits for the remote configuration.
constexpr float TimeWaitRemote = 2.5f;
// Spreads the start-up's heavy steps, so that the loading screen keeps moving.
constexpr float Breather = 0.1f;

}  // namespace

void StartUp::Start() {
    Application::SetTargetFrameRate(FrameRate);
    FileDataHelper::LogDebug = route.logDebug;
    // Arms Update only if the game starts offline; a network lost later does not arm it.
    checkNetwork = !Application::reachable();
    StartSequence(StartGame());
}

void StartUp::Update() {
    if (!checkNetwork || !Application::reachable()) return;
    // Lowered before the sequence starts, so that the following frames do not start it again.
    checkNetwork = false;
    StartSequence(UMP::Instance()->DOGatherConsent(InitGoogleAds()));
}

Sequence StartUp::StartGame() {
    // Awaited ahead of the rest, since PrepareCar reads the current car from this data.
    co_await TheData().DoLoadData();
    co_await WaitSeconds(Breather);
    // Not awaited, so the car is made while Firebase and the garage scene go ahead.
    StartSequence(PrepareCar());
    co_await DoInitFirebase();

    SceneHelper::LoadScene(RouteController::garageScene, [this](bool success) { OnGarageLoaded(success); });
    menus().HideTutorial();
    menus().SwitchOffDebugPanel();
    route.OnPlayerLevelAnnounced();
    AudioListenerTarget::LookTarget(transform());

    co_await WaitSeconds(TimeWaitRemote);
    // The fallback if Firebase has not called back by now; whichever comes first starts the
    // consent step.
    CheckUpdate();
    co_await WaitSeconds(Breather);
    TheAds().InitIronsource(nullptr);
}

// Behind the loading screen, a step a frame beside the start-up, so that the frame in which the garage opens does not
// make the car.
Sequence StartUp::PrepareCar() {
    // An empty result ends the loop. The pieces made are held in preparedCar, which keeps them
    // alive until InitGame lets them go.
    for (int step = 0; auto made = menus().PrepareCar(TheData().CurrentCar(), step); ++step) {
        preparedCar.push_back(std::move(made));
        co_await NextFrame();
    }
}

Sequence StartUp::DoInitFirebase() {
    FirebaseManager::Instance()->InitFirebase([this] { CheckUpdate(); });
    // Gives up one frame and does not wait for Firebase to finish; its callback may come later.
    co_await NextFrame();
}

void StartUp::OnGarageLoaded(bool success) {
    sceneLoaded = success;
    if (success) return;
    Log::Error("The game cannot start: the garage scene did not load");
    Application::Quit(1);
}

void StartUp::CheckUpdate() {
    // The exchange lets one call through, from the Firebase callback or the timed wait, and turns
    // the other away.
    if (!std::exchange(checkedUpdate, true)) StartSequence(UMP::Instance()->DOGatherConsent(InitAdmob()));
}

Sequence StartUp::InitAdmob() {
    co_await WaitSeconds(Breather);
    TheAds().InitSplashInter();
}

Sequence StartUp::InitGoogleAds() {
    co_await WaitSeconds(Breather);
    TheAds().InitGoogleAds();
}

void StartUp::GetUserInfo() {
    // True on the first call alone, so a later call goes straight to InitGame even if a question
    // was left unanswered.
    const bool mayAsk = !std::exchange(firstLoad, true);
    if (mayAsk && !ThePlayer().chooseLang) {
        UIManager::ShowPopup<UILanguage>();
    } else if (mayAsk && route.ShowAge && !ThePlayer().chooseAge) {
        UIManager::ShowPopup<UISelectAge>();
    } else {
        InitGame();
    }
}

void StartUp::InitGame() {
    AdsController& ads = TheAds();
    ads.gameLoaded = true;
    if (ads.UseAdmobBanner()) {
        route.banners().SetShowNativeBanner(true);
    } else {
        route.banners().ShowSmallBanner();
    }
    route.garage().StartGarage([this] { route.garage().CheckDailyLogin(); });
    // Once the car stands, which it does early in the next frame, it holds what was made for it.
    Dispatch::Post(this, [this] { preparedCar.clear(); });
}

bool StartUp::ForceUpdate() const {
    const auto current = Version::Parse(Application::version());
    const auto oldestAllowed = Version::Parse(TheData().remoteConfig.Version);
    // A version that cannot be parsed forces no update, so a malformed remote value does not shut
    // players out.
    if (!current || !oldestAllowed) return false;
    if (route.logDebug)
        Log::Info("Local version: {};\nMin version: {}", current->ToString(), oldestAllowed->ToString());
    // Strictly older: at an oldest allowed version of 1.4.0, 1.4.0 itself passes and 1.3.9 does
    // not.
    return *current < *oldestAllowed;
}

}  // namespace nm
