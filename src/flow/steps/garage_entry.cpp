#include "flow/steps/garage_entry.h"

#include "core/audio/audio_listener_target.h"
#include "core/audio/music_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/platform/application.h"
#include "flow/scene_helper.h"
#include "flow/screens/ui_loading.h"
#include "garage/showroom/garage_controler.h"
#include "menus/home/ui_home.h"
#include "meta/events/ui_event.h"
#include "meta/notices/pop_no_internet.h"
#include "race/story/talks.h"
#include "race/tutorials/tutorial_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

constexpr float PauseBeforeGarage = 0.3f;
constexpr float PauseBeforeChecks = 0.5f;

// The UTC day from which the next calendar claim is due.
DateTime NextLoginDay(const PlayerModel& player) {
    return (player.lastLogin + TimeSpan::FromDays(1)).date();
}

}  // namespace

void GarageEntry::PrepareGarage(Action onDone) {
    if (route.coroutineRuning || !route.isOnRace) return;
    onDonePrepare = std::move(onDone);
    route.coroutineRuning = route.useSuggestion = true;
    route.isOnRace = false;
    AudioListenerTarget::LookTarget(transform());
    CheckRentCar();
    UIManager::UseLoadingEvent(false);
    StartSequence(GarageCoroutine());
}

Sequence GarageEntry::GarageCoroutine() {
    UIManager::ShowPopup<UILoading>();
    co_await SceneHelper::DOLoadScene(RouteController::garageScene, nullptr);
    route.coroutineRuning = false;
    co_await WaitSeconds(PauseBeforeGarage);
    StartGarage(nullptr);
    co_await WaitSeconds(PauseBeforeChecks);

    if (route.currentPlayerLevel < player().playerLevel) {
        UIManager::ShowLevelUp([this] { route.CheckAfterRace(); });
    } else {
        route.CheckAfterRace();
    }
}

void GarageEntry::CheckRentCar() {
    CarModel& car = data().CurrentCar();
    if (car.Unlock || !car.Rented || --car.CurrentRent > 0) return;
    car.CurrentRent = 0;
    car.Rented = false;
    data().SetCurrentCarIndex(1);
    data().SetCurrentCar(&data().carData.listCars.front());
}

void GarageEntry::StartGarage(Action checkDailyLogin) {
    AdsController::Instance()->inGarage = true;
    route.RequestNativeBanner();
    GarageControler::OnSelectCar(&data().CurrentCar());
    GarageControler::OnChangeCam(CustomizeType::Home);
    if (!Application::reachable()) {
        // What the first day or a new day brings (story, calendar, wheel) waits until the notice is closed, so that
        // nothing opens over it.
        UIManager::ShowPopup<PopNoInternet>({.onHide = std::exchange(checkDailyLogin, nullptr), .hideAll = false});
    }
    UIManager::ShowTopBar();
    OpenFirstScreen(std::move(checkDailyLogin));
    MusicManager::ScaleVolume(1);
}

void GarageEntry::OpenFirstScreen(Action checkDailyLogin) {
    if (route.currentMode == ModeOption::Event) {
        UIManager::ShowPopup<UIEvent>();
    } else if (onDonePrepare) {
        route.useSuggestion = false;
        Call(onDonePrepare);
    } else {
        UIManager::ShowPopup<UIHome>({.onShowStart = std::move(checkDailyLogin)});
    }
}

void GarageEntry::CheckDailyLogin() {
    const bool hasClaimedFirstDay = player().dayLogin >= 2;
    if (!hasClaimedFirstDay) {
        WelcomeNewPlayer();
    } else if (Time::utcNow().date() < NextLoginDay(player())) {
        return UIManager::ShowSpin([this] { route.TutorialFunc(); });
    } else {
        BeginNewDay();
    }
    data().SelectDailyQuest();
}

void GarageEntry::WelcomeNewPlayer() {
    route.useSuggestion = false;
    player().dayLogin = 1;
    player().canClaimDailyReward = true;
    player().indexFreeGiftCanClaim = 1;
    const Action pointAtRace = [this] { route.tutorialManager.TutorialRaceFirstOpen(); };
    UIManager::ShowIntroGame(true, Talks::Welcome, [pointAtRace] { UIManager::ShowDailyLogin(pointAtRace); });
}

void GarageEntry::BeginNewDay() {
    const Action suggest = [this] { route.TutorialFunc(); };
    if (player().dayLogin > std::ssize(data().dailyRewardData.listDailyRewards)) {
        player().lastLogin = Time::utcNow();
        UIManager::ShowSpin(suggest);
    } else {
        player().canClaimDailyReward = true;
        UIManager::ShowDailyLogin(suggest);
    }

    if (player().lastClaimFree >= NextLoginDay(player())) return;
    player().freeSpin = 1;
    player().indexFreeGiftCanClaim = 1;
    player().lastClaimFree = NextLoginDay(player());
}

}  // namespace nm
