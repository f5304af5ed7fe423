/*
 * Brings the player into the garage and decides which screen opens first. After a race,
 * PrepareGarage settles the state and starts GarageCoroutine, which loads the scene under the
 * loading screen, calls StartGarage and hands over to AfterRaceChecks. CheckDailyLogin acts on
 * TodaysGreeting, and RehearseDailyLogin uses the same answer to prepare the wheel early, so the
 * two agree as long as the day's state is unchanged.
 */
#include "flow/steps/garage_entry.h"

#include "core/audio/audio_listener_target.h"
#include "core/audio/music_manager.h"
#include "core/data/rules/daily_login.h"
#include "core/data/rules/unlocks.h"
#include "core/data/talks.h"
#include "engine/platform/application.h"
#include "flow/menu_link.h"
#include "flow/scene_helper.h"
#include "flow/screens/ui_loading.h"
#include "flow/steps/after_race_checks.h"
#include "flow/steps/banners.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

constexpr float PauseBeforeGarage = 0.3f;
constexpr float PauseBeforeChecks = 0.5f;

}  // namespace

void GarageEntry::PrepareGarage(Action onDone) {
    // A second call during the change, or one made outside a race, is dropped together with its
    // onDone.
    if (route.coroutineRunning || !route.isOnRace) return;
    onDonePrepare = std::move(onDone);
    route.coroutineRunning = route.useSuggestion = true;
    route.isOnRace = false;
    AudioListenerTarget::LookTarget(transform());
    // Must come before StartGarage, which shows whatever car is then current.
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
        // The checks wait for the level-up screen to finish, so that a gift or prompt does not
        // open over it.
        UIManager::ShowLevelUp([this] { route.checks().CheckAfterRace(); });
    } else {
        route.checks().CheckAfterRace();
    }
}

void GarageEntry::CheckRentCar() {
    CarModel& car = TheData().CurrentCar();
    if (!EndRentedRace(car)) return;
    // The index counts from 1, so this and front() name the same car.
    TheData().SetCurrentCarIndex(1);
    TheData().SetCurrentCar(&TheData().carData.listCars.front());
}

void GarageEntry::StartGarage(Action checkDailyLogin) {
    // Set before the request below, which chooses the garage's panel by it.
    TheAds().inGarage = true;
    route.banners().RequestNativeBanner();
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
        // The caller has its own screen to open, so the tutorial check that follows must not put a
        // suggestion over it.
        route.useSuggestion = false;
        Call(onDonePrepare);
    } else {
        UIManager::ShowHome({.onShowStart = std::move(checkDailyLogin)});
    }
}

void GarageEntry::CheckDailyLogin() {
    switch (const Greeting greeting = TodaysGreeting()) {
        case Greeting::Welcome: WelcomeNewPlayer(); break;
        // Returning here skips SelectDailyQuest, so the quests are left alone for the rest of the
        // day.
        case Greeting::SameDayWheel: return UIManager::ShowSpin([this] { route.checks().TutorialFunc(); });
        case Greeting::NewDayWheel:
        case Greeting::DailyReward: BeginNewDay(greeting); break;
    }
    TheData().SelectDailyQuest();
}

void GarageEntry::RehearseDailyLogin() const {
    const Greeting greeting = TodaysGreeting();
    if (greeting == Greeting::SameDayWheel || greeting == Greeting::NewDayWheel) UIManager::RehearseSpin();
}

// A first day is welcomed; the wheel turns again on the same day, and every new day once the daily rewards are all
// claimed.
GarageEntry::Greeting GarageEntry::TodaysGreeting() const {
    const PlayerModel& player = ThePlayer();
    if (player.dayLogin < 2) return Greeting::Welcome;
    if (Time::utcNow().date() < NextLoginDay(player)) return Greeting::SameDayWheel;
    // With 7 rewards, a dayLogin of 7 still leads to the calendar and 8 to the wheel.
    const bool allClaimed = player.dayLogin > std::ssize(TheData().dailyRewardData.listDailyRewards);
    return allClaimed ? Greeting::NewDayWheel : Greeting::DailyReward;
}

void GarageEntry::WelcomeNewPlayer() {
    route.useSuggestion = false;
    // A value of 1 still counts as a first day in TodaysGreeting, so the welcome repeats until
    // dayLogin reaches 2.
    ThePlayer().dayLogin = 1;
    ThePlayer().canClaimDailyReward = true;
    ThePlayer().indexFreeGiftCanClaim = 1;
    const Action pointAtRace = [this] { menus().TutorialRaceFirstOpen(); };
    UIManager::ShowIntroGame(true, Talks::Welcome, [pointAtRace] { UIManager::ShowDailyLogin(pointAtRace); });
}

void GarageEntry::BeginNewDay(Greeting greeting) {
    const Action suggest = [this] { route.checks().TutorialFunc(); };
    if (greeting == Greeting::NewDayWheel) {
        // This branch stamps the login itself, while the reward branch leaves lastLogin untouched
        // here.
        ThePlayer().lastLogin = Time::utcNow();
        UIManager::ShowSpin(suggest);
    } else {
        ThePlayer().canClaimDailyReward = true;
        UIManager::ShowDailyLogin(suggest);
    }
    RenewFreeGifts(ThePlayer());
}

}  // namespace nm
