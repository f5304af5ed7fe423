#include "flow/route_controller.h"

#include "core/data/data_manager.h"
#include "core/data/rules/revives.h"
#include "core/data/saturating.h"
#include "flow/steps/after_race_checks.h"
#include "flow/steps/banners.h"
#include "flow/steps/event_clock.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_launch.h"
#include "flow/steps/race_outcomes.h"
#include "flow/steps/race_purse.h"
#include "flow/steps/start_up.h"

namespace nm {

RouteController::RouteController(MenuLink& menus, AdmobNativeUI& bannerAd, AdmobNativeUI& smallbannerAd)
    : menus(menus),
      startUp(gameObject().AddComponent<StartUp>(*this)),
      launch(gameObject().AddComponent<RaceLaunch>(*this)),
      outcomes(gameObject().AddComponent<RaceOutcomes>(*this)),
      purse(gameObject().AddComponent<RacePurse>(*this)),
      garage(gameObject().AddComponent<GarageEntry>(*this)),
      checks(gameObject().AddComponent<AfterRaceChecks>(*this)),
      banners(gameObject().AddComponent<Banners>(bannerAd, smallbannerAd)) {
    gameObject().AddComponent<EventClock>(*this);
}

void RouteController::SetMode(ModeOption mode) {
    setup.currentMode = mode;
}

void RouteController::SetMap(MapOption map) {
    setup.currentMap = map;
}

void RouteController::SetTheme(ThemeOption theme) {
    setup.currentTheme = theme;
}

void RouteController::SetOneWay(bool oneWay) {
    setup.isOneWay = oneWay;
}

void RouteController::SetValueBetDual(int bet) {
    setup.currentValueBetDual = bet;
}

void RouteController::SetNumberOpponentsDual(int count) {
    setup.currentNumberOpponentsDual = count;
}

void RouteController::SetValueBonusIncomeEndless(float percent) {
    setup.valueBonusIncomeEndless = percent;
}

void RouteController::SetNextLevel(bool nextLevel) {
    setup.isNextLevel = nextLevel;
}

void RouteController::RandomLevel() {
    setup.RandomLevel();
}

void RouteController::UseMissionRoad(const LevelMissionData& mission) {
    setup.UseMissionRoad(mission);
}

bool RouteController::TakeTrySuperCar() {
    return std::exchange(setup.isTrySuperCar, false);
}

bool RouteController::InitDone() const {
    return startUp.InitDone();
}

void RouteController::GetUserInfo() {
    startUp.GetUserInfo();
}

void RouteController::InitGame() {
    startUp.InitGame();
}

bool RouteController::ForceUpdate() const {
    return startUp.ForceUpdate();
}

bool RouteController::StartLevel() {
    return launch.StartLevel();
}

bool RouteController::StartLevelEvent(CarModel& car) {
    return launch.StartLevelEvent(car);
}

bool RouteController::OnReset(bool playMission) {
    return launch.OnReset(playMission);
}

bool RouteController::RestartLevel(bool playMission) {
    checks.CheckClaimCar(ThePlayer().playerLevel);
    return OnReset(playMission);
}

bool RouteController::TrySuperCar() {
    setup.isTrySuperCar = true;
    return OnReset(false);
}

bool RouteController::StartDual() {
    // A second tap must not redraw the road of the race that is loading.
    const int bet = stake();
    if (isOnRace || !CanStake(ThePlayer(), bet)) return false;
    setup.RandomLevel();
    setup.DrawDualWay();
    if (!StartLevel()) return false;
    purse.TakeStake(bet);
    return true;
}

bool RouteController::RestartStakedLevel() {
    const int bet = stake();
    if (!CanStake(ThePlayer(), bet) || !RestartLevel(false)) return false;
    purse.TakeStake(bet);
    return true;
}

void RouteController::OnCompleteMission(const RaceFigures& race, const CarModel& car) {
    outcomes.OnCompleteMission(race, car);
}

void RouteController::OnCompleteSpecialLevel(const RaceFigures& race, const CarModel& car) {
    outcomes.OnCompleteSpecialLevel(race, car);
}

void RouteController::OnCompleteDual(const RaceFigures& race, const CarModel& car, bool canWin, bool isCrash) {
    outcomes.OnCompleteDual(race, car, canWin, isCrash);
}

void RouteController::OnCompleteChallenge(const RaceFigures& race, const CarModel& car, ChallengeType challengeType,
                                          int target) {
    outcomes.OnCompleteChallenge(race, car, challengeType, target);
}

void RouteController::OnCompleteEndless(const RaceFigures& race, const CarModel& car) {
    outcomes.OnCompleteEndless(race, car);
}

void RouteController::OnCompleteEvent(bool canWin, const PlayerResultStats& player, const PlayerResultStats& aiPlayer,
                                      const CarModel& car, bool delayShow) {
    outcomes.OnCompleteEvent(canWin, player, aiPlayer, car, delayShow);
}

void RouteController::OnLoseMission(LoseType loseType, const CarModel& car, int botIndex, bool reviveFree) {
    outcomes.OnLose(ModeOption::Mission, loseType, car, botIndex, reviveFree);
}

void RouteController::OnLoseDual(LoseType loseType, const CarModel& car, int botIndex, bool reviveFree) {
    outcomes.OnLose(ModeOption::Dual, loseType, car, botIndex, reviveFree);
}

void RouteController::OnLoseChallenge(LoseType loseType, const CarModel& car, int botIndex, bool reviveFree) {
    outcomes.OnLose(ModeOption::Challenge, loseType, car, botIndex, reviveFree);
}

void RouteController::OnLoseEndless(LoseType loseType, const CarModel& car, int botIndex, bool reviveFree) {
    outcomes.OnLose(ModeOption::Endless, loseType, car, botIndex, reviveFree);
}

void RouteController::OnLoseEvent(LoseType loseType, const CarModel& car, int botIndex, bool reviveFree) {
    outcomes.OnLose(ModeOption::Event, loseType, car, botIndex, reviveFree);
}

void RouteController::OnGiveUpMission(const RaceFigures& race) {
    outcomes.OnGiveUpMission(race);
}

int RouteController::stake() const {
    return purse.stake();
}

int RouteController::PayTripledGold(int booked) {
    return purse.PayTripledGold(booked);
}

GemRevive RouteController::PayGemRevive(bool isCrash) {
    return purse.PayGemRevive(isCrash);
}

void RouteController::LogRevive(LoseType loseType) {
    outcomes.LogRevive(loseType);
}

bool RouteController::HasLevelUpToAnnounce() const {
    return currentPlayerLevel < ThePlayer().playerLevel;
}

void RouteController::OnPlayerLevelAnnounced() {
    currentPlayerLevel = ThePlayer().playerLevel;
}

void RouteController::CountGivenUpRace() {
    AddSaturating(totalLose, 1);
}

bool RouteController::IsInterLose() const {
    return nm::IsInterLose(totalLose, TheData().remoteConfig.InterLose);
}

void RouteController::ClearLossesIfInterDue() {
    if (IsInterLose()) totalLose = 0;
}

void RouteController::OnLoseEventAction() {
    outcomes.OnLoseEventAction();
}

void RouteController::LockEvent() {
    purse.LockEvent();
}

void RouteController::LiftEventLock() {
    purse.LiftEventLock();
}

int RouteController::levelNumber() const {
    return outcomes.LevelOf(setup.currentMode);
}

void RouteController::PrepareGarage(Action onDonePrepare) {
    garage.PrepareGarage(std::move(onDonePrepare));
}

void RouteController::StartGarage(Action checkDailyLogin) {
    garage.StartGarage(std::move(checkDailyLogin));
}

void RouteController::RehearseDailyLogin() const {
    garage.RehearseDailyLogin();
}

void RouteController::CheckDailyLogin() {
    garage.CheckDailyLogin();
}

void RouteController::CheckAfterRace() {
    checks.CheckAfterRace();
}

void RouteController::TutorialFunc() {
    checks.TutorialFunc();
}

void RouteController::StopCoroutineTutorial() {
    checks.StopCoroutineTutorial();
}

void RouteController::OnBuyCar(CarModel& car) {
    checks.OnBuyCar(car);
}

bool RouteController::ShowNativeBanner() const {
    return banners.ShowNativeBanner();
}

void RouteController::SetShowNativeBanner(bool show) {
    banners.SetShowNativeBanner(show);
}

void RouteController::RequestNativeBanner() {
    banners.RequestNativeBanner();
}

void RouteController::ShowSmallBanner() {
    banners.ShowSmallBanner();
}

void RouteController::HideAllBanner() {
    banners.HideAllBanner();
}

}  // namespace nm
