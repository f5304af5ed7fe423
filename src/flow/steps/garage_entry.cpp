#include "flow/steps/garage_entry.h"

#include "core/audio/audio_listener_target.h"
#include "core/audio/music_manager.h"
#include "core/data/rules/daily_login.h"
#include "core/data/rules/unlocks.h"
#include "core/data/talks.h"
#include "engine/platform/application.h"
#include "flow/scene_helper.h"
#include "flow/screens/ui_loading.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

constexpr float PauseBeforeGarage = 0.3f;
constexpr float PauseBeforeChecks = 0.5f;

}  // namespace

void GarageEntry::PrepareGarage(Action onDone) {
    if (route.coroutineRunning || !route.isOnRace) return;
    onDonePrepare = std::move(onDone);
    route.coroutineRunning = route.useSuggestion = true;
    route.isOnRace = false;
    AudioListenerTarget::LookTarget(transform());
    CheckRentCar();
    UIManager::UseLoadingEvent(false);
    StartSequence(GarageCoroutine());
}

Sequence GarageEntry::GarageCoroutine() {
    UIManager::ShowPopup<UILoading>();
    UIManager::RehearseGarageScreens();
    co_await SceneHelper::DOLoadScene(RouteController::garageScene, nullptr);
    route.coroutineRunning = false;
    co_await WaitSeconds(PauseBeforeGarage);
    StartGarage(nullptr);
    co_await WaitSeconds(PauseBeforeChecks);

    if (route.HasLevelUpToAnnounce()) {
        UIManager::ShowLevelUp([this] { route.CheckAfterRace(); });
    } else {
        route.CheckAfterRace();
    }
}

void GarageEntry::CheckRentCar() {
    CarModel& car = TheData().CurrentCar();
    if (!EndRentedRace(car)) return;
    TheData().SetCurrentCarIndex(1);
    TheData().SetCurrentCar(&TheData().carData.listCars.front());
}

void GarageEntry::StartGarage(Action checkDailyLogin) {
    TheAds().inGarage = true;
    route.RequestNativeBanner();
    menus().ShowCar(TheData().CurrentCar());
    menus().ShowHomeView();
    if (!Application::reachable()) {
        // What the first day or a new day brings (story, calendar, wheel) waits until the notice is closed, so that
        // nothing opens over it.
        UIManager::ShowNoInternet(std::exchange(checkDailyLogin, nullptr));
    }
    UIManager::ShowTopBar();
    OpenFirstScreen(std::move(checkDailyLogin));
    MusicManager::ScaleVolume(1);
}

void GarageEntry::OpenFirstScreen(Action checkDailyLogin) {
    if (setup().currentMode == ModeOption::Event) {
        UIManager::ShowEvent();
    } else if (onDonePrepare) {
        route.useSuggestion = false;
        Call(onDonePrepare);
    } else {
        UIManager::ShowHome({.onShowStart = std::move(checkDailyLogin)});
    }
}

void GarageEntry::CheckDailyLogin() {
    const bool hasClaimedFirstDay = ThePlayer().dayLogin >= 2;
    if (!hasClaimedFirstDay) {
        WelcomeNewPlayer();
    } else if (Time::utcNow().date() < NextLoginDay(ThePlayer())) {
        return UIManager::ShowSpin([this] { route.TutorialFunc(); });
    } else {
        BeginNewDay();
    }
    TheData().SelectDailyQuest();
}

void GarageEntry::RehearseDailyLogin() const {
    if (DailyLoginOpensWheel()) UIManager::RehearseSpin();
}

// As the daily check would decide now.
bool GarageEntry::DailyLoginOpensWheel() const {
    const PlayerModel& player = ThePlayer();
    if (player.dayLogin < 2) return false;
    return Time::utcNow().date() < NextLoginDay(player) ||
           player.dayLogin > std::ssize(TheData().dailyRewardData.listDailyRewards);
}

void GarageEntry::WelcomeNewPlayer() {
    route.useSuggestion = false;
    ThePlayer().dayLogin = 1;
    ThePlayer().canClaimDailyReward = true;
    ThePlayer().indexFreeGiftCanClaim = 1;
    const Action pointAtRace = [this] { menus().TutorialRaceFirstOpen(); };
    UIManager::ShowIntroGame(true, Talks::Welcome, [pointAtRace] { UIManager::ShowDailyLogin(pointAtRace); });
}

void GarageEntry::BeginNewDay() {
    const Action suggest = [this] { route.TutorialFunc(); };
    if (ThePlayer().dayLogin > std::ssize(TheData().dailyRewardData.listDailyRewards)) {
        ThePlayer().lastLogin = Time::utcNow();
        UIManager::ShowSpin(suggest);
    } else {
        ThePlayer().canClaimDailyReward = true;
        UIManager::ShowDailyLogin(suggest);
    }
    RenewFreeGifts(ThePlayer());
}

}  // namespace nm
