/*
 * Moves the player from the garage, or from a race that has ended, into the scene of the race held
 * by setup(). The public starters adjust mode, road or car there and end in StartLevel, which
 * either refuses or raises two flags on the shared route, prepares revives and rival, and starts
 * the coroutine that loads the scene. isOnRace bars a second StartLevel until it is lowered, as
 * OnReset does; coroutineRunning bars one only while the scene loads. A stake is taken once the
 * start has succeeded, and refunded if the load fails.
 */
#include "flow/steps/race_launch.h"

#include "core/audio/audio_listener_target.h"
#include "core/audio/music_manager.h"
#include "core/data/rules/race_rewards.h"
#include "core/data/rules/unlocks.h"
#include "core/data/saturating.h"
#include "core/ui/ui_toast.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "flow/scene_helper.h"
#include "flow/screens/ui_loading.h"
#include "flow/steps/banners.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_outcomes.h"
#include "flow/steps/race_purse.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

constexpr int MissionsPerSpecialLevel = 5;

}  // namespace

bool RaceLaunch::MayLeave() const {
    if (!Application::reachable()) UIManager::ShowNoInternet();
    return Application::reachable() && !route.coroutineRunning;
}

bool RaceLaunch::StartLevel() {
    if (!MayLeave() || route.isOnRace) return false;
    route.coroutineRunning = route.isOnRace = true;
    AdsController& ads = TheAds();
    // The flag is cleared as it is read, so a restart straight from a race requests no second
    // banner.
    if (std::exchange(ads.inGarage, false)) route.banners().RequestNativeBanner();

    PrepareRevives();
    PrepareRival();
    UIManager::HideTopBar();
    // The race hides the loading screen when it is ready.
    UIManager::ShowPopup<UILoading>({.onHide = UIManager::ShowIngame});
    StartSequence(StartLevelCoroutine());
    ads.LoadMrec(MrecName::Mrec_End_Level);
    return true;
}

bool RaceLaunch::StartLevelEvent(CarModel& car) {
    setup().isOneWay = false;
    TheData().SetCurrentCarEvent(&car);
    setup().currentMode = ModeOption::Event;
    return StartLevel();
}

bool RaceLaunch::OnReset(bool playMission) {
    // Asked first: a refusal must leave the player in the race, from which the way home still works.
    if (!MayLeave()) return false;
    route.isOnRace = false;
    // A Special level falls back to Mission here; StartLevelCoroutine makes it Special again if
    // completeCount still calls for one.
    if (playMission || setup().currentMode == ModeOption::Special) setup().currentMode = ModeOption::Mission;
    if (setup().currentMode != ModeOption::Mission && setup().currentMode != ModeOption::Endless) setup().RandomLevel();
    AudioListenerTarget::LookTarget(transform());
    return StartLevel();
}

bool RaceLaunch::RestartLevel(bool playMission) {
    CheckClaimCar(ThePlayer().playerLevel);
    return OnReset(playMission);
}

void RaceLaunch::CheckClaimCar(int level) {
    if (CarModel* car = FirstCarEarnedBy(level, TheData().carData)) car->Unlock = true;
    TheData().Save();
}

bool RaceLaunch::TrySuperCar() {
    setup().isTrySuperCar = true;
    return OnReset(false);
}

bool RaceLaunch::StartDual() {
    // A second tap must not redraw the road of the race that is loading.
    RacePurse& purse = route.purse();
    const int bet = purse.stake();
    if (route.isOnRace || !CanStake(ThePlayer(), bet)) return false;
    setup().RandomLevel();
    setup().DrawDualWay();
    if (!StartLevel()) return false;
    purse.TakeStake(bet);
    return true;
}

bool RaceLaunch::RestartStakedLevel() {
    RacePurse& purse = route.purse();
    const int bet = purse.stake();
    // The balance is tested first, so that a player who cannot pay is refused before RestartLevel
    // gives up the race on screen.
    if (!CanStake(ThePlayer(), bet) || !RestartLevel(false)) return false;
    purse.TakeStake(bet);
    return true;
}

void RaceLaunch::PrepareRevives() {
    const CarModel& car = TheData().CurrentCar();
    const float unlimited = car.FeatureValue(SpecialFeaturesType::UnlimitRevive, 0);
    // The UnlimitRevive value serves as the fallback for OneRevive, with 0 behind both.
    setup().StartRevives(SaturatedInt(car.FeatureValue(SpecialFeaturesType::OneRevive, unlimited)));
}

void RaceLaunch::PrepareRival() {
    const bool isEvent = setup().currentMode == ModeOption::Event;
    const bool isDual = setup().currentMode == ModeOption::Dual;
    if (isEvent) TheData().PickNewCarAiModelForEvent();
    if (isDual) TheData().PickNewCarAiModel();
    if (isEvent || isDual) setup().PickNewFakePlayer();
    // Called with false as well, so that the choice made for an earlier Event or Dual does not
    // linger.
    UIManager::UseLoadingEvent(isEvent || isDual);
}

void RaceLaunch::AdoptMission() {
    route.purse().CountMissionStart();
    const LevelMissionData& mission = TheData().currentMission();
    setup().UseMissionRoad(mission);
}

Sequence RaceLaunch::StartLevelCoroutine() {
    MusicManager::ScaleVolume(0);
    // A reference, so that the switch to Special below reaches setup() before raceScene() is asked
    // which scene to load.
    ModeOption& mode = setup().currentMode;
    if (mode == ModeOption::Mission || mode == ModeOption::Special) AdoptMission();
    if (IsRaceMode(mode)) FirebaseLogger::LevelStart(mode, route.outcomes().levelNumber(), TheData().CurrentCar().ID);

    const int wins = ThePlayer().completeCount;
    // With 5 or 10 completions the next Mission becomes Special; 0 is ruled out because 0 % 5 is 0
    // too. By now the start has been counted and logged as a Mission.
    if (mode == ModeOption::Mission && wins > 0 && wins % MissionsPerSpecialLevel == 0) mode = ModeOption::Special;
    setup().isNextLevel = false;

    bool loaded = false;
    // Both locals live in the coroutine's frame, so the captured reference still holds when the
    // load answers after the suspension.
    const std::function<void(bool)> keepResult = [&loaded](bool success) { loaded = success; };
    co_await SceneHelper::DOLoadScene(setup().raceScene(), keepResult);
    // Lowered whether the load succeeded or not, since MayLeave refuses a start for as long as it
    // is up.
    route.coroutineRunning = false;
    if (!loaded) OnRaceSceneFailed();
}

void RaceLaunch::OnRaceSceneFailed() {
    Log::Error("The race scene {} did not load", setup().raceScene());
    // The refund reads the current mode and bet, so it comes before the return to the garage.
    route.purse().RefundStake();
    route.garage().PrepareGarage();
    UIToast::Toast("The race could not be loaded", false, ToastType::Error);
}

}  // namespace nm
