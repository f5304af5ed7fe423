/*
 * Keeps no race state of its own: questions are answered from the GameRaceController that the
 * constructor adds to the same object, and events are passed on to it. Some events are first
 * checked against the race's state, so a crash counts only while racing and a revive only when
 * not. Start launches the race once the ads, if there are any, have the camera. Rewards arrive by
 * a signal that is connected while this component is enabled, and go on to the HUD.
 */
#include "race/game_controller.h"

#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "services/ads/ads_controller.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr int DestroyedCarPoints = 5;

}  // namespace

// The race receives this object as its link while raceController is still unbound, so its
// constructor may keep the reference but must not ask anything through it.
GameController::GameController(Camera& mainCam, const RaceStage& stage)
    : raceController(gameObject().AddComponent<GameRaceController>(*this, stage)), mainCam(mainCam) {}

void GameController::OnEnable() {
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Connect(*this, &GameController::OnReward);
}

void GameController::OnDisable() {
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Disconnect(*this);
}

void GameController::Start() {
    if (AdsController* ads = AdsController::Instance()) ads->UpdateCamera(mainCam);
    raceController.StartGame();
}

bool GameController::isRace() const {
    return raceController.isRace();
}

bool GameController::isPause() const {
    return raceController.isPause();
}

bool GameController::isComplete() const {
    return raceController.isComplete();
}

bool GameController::isHighSpeed() const {
    return raceController.isHighSpeed();
}

bool GameController::isBoosting() const {
    return raceController.isBoosting();
}

bool GameController::useShield() const {
    return raceController.useShield();
}

bool GameController::useMagnet() const {
    return raceController.useMagnet();
}

bool GameController::isUseTutorial() const {
    return raceController.tutor.isUseTutorial;
}

float GameController::highSpeedConfig() const {
    return raceController.highSpeedConfig();
}

VehicleController& GameController::player() const {
    // The pointer is null until the start sequence has set it, so this must not be called earlier.
    return raceController.player->vehicleController;
}

ModeOption GameController::currentMode() const {
    return raceController.currentMode;
}

void GameController::OnDead(int botIndex) {
    // isRace is tested first, so the player is not looked up while the race is still starting. An
    // immortal player's crash is dropped.
    if (isRace() && !player().isImmortal) raceController.OnDead(botIndex);
}

void GameController::DestroyTrigger(const Vec3& position, bool isLeft) {
    raceController.DestroyTrigger(position, DestroyedCarPoints, isLeft);
}

void GameController::CamDestroyAnim(const Vec3& position, bool isLeft) {
    raceController.CamDestroyAnim(position, isLeft);
}

void GameController::GainPoint(int value, bool isLeft) {
    raceController.NearMissTrigger(value, isLeft);
}

void GameController::OnCompleteTrigger() {
    raceController.OnCompleteTrigger();
}

void GameController::SetAIResult() {
    raceController.SetAIResult();
}

void GameController::SwitchCamera() {
    raceController.CameraSwitcher();
}

void GameController::CheckShowTutorial(const Transform& target, TutorialID id) {
    if (isRace()) raceController.CheckShowTutorial(target, id);
}

void GameController::AutoDestroyCar() {
    raceController.AutoDestroyCar();
}

void GameController::TutorialUseNitro() {
    raceController.TutorialUseNitro();
}

void GameController::TutorialPlayerDead() {
    // This runs while isUseTutorial is still set; swapping the two lines would destroy the car
    // with the flag already down.
    AutoDestroyCar();
    raceController.tutor.isUseTutorial = false;
}

void GameController::OnFinishTutorial() {
    raceController.OnFinishTutorial();
}

void GameController::OnRevive() {
    // Once racing has resumed, a second call does nothing.
    if (!isRace() && player().isImmortal) raceController.OnRevive(true, true);
}

void GameController::OnBuyTime(float seconds) {
    if (!isRace()) raceController.OnAddTime(seconds);
}

void GameController::CompleteEndless() {
    raceController.CompleteEndless();
}

void GameController::CompleteEvent() {
    // The argument is isLose, so giving up ends the event as a loss.
    raceController.OnComplete_Event(true);
}

void GameController::CompleteDual() {
    raceController.OnComplete_Dual(true);
}

void GameController::LoseMission() {
    raceController.OnLose_Mission();
}

void GameController::OnReward(ADTYPE reward) {
    raceController.hud.OnReward(reward);
}

}  // namespace nm
