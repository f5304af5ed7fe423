#include "race/game_controller.h"

#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/steps/race_ending.h"
#include "race/steps/race_pickups.h"
#include "race/steps/race_scoring.h"
#include "race/steps/race_tutor.h"
#include "services/ads/ads_controller.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr int DestroyedCarPoints = 5;

}  // namespace

GameController::GameController(Camera& mainCam, const RaceStage& stage)
    : raceController(gameObject().AddComponent<GameRaceController>(*this, stage)), mainCam(mainCam) {}

void GameController::OnEnable() {
    if (auto* ads = AdsController::Instance()) ads->OnRewardComplete.Connect(*this, &GameController::OnReward);
}

void GameController::OnDisable() {
    if (auto* ads = AdsController::Instance()) ads->OnRewardComplete.Disconnect(*this);
}

void GameController::Start() {
    if (auto* ads = AdsController::Instance()) ads->UpdateCamera(mainCam);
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
    return raceController.pickups.isBoosting();
}

bool GameController::useShield() const {
    return raceController.pickups.isActive(ItemType::SHIELD);
}

bool GameController::useMagnet() const {
    return raceController.pickups.isActive(ItemType::MAGNET);
}

bool GameController::isUseTutorial() const {
    return raceController.tutor.isUseTutorial;
}

float GameController::highSpeedConfig() const {
    return raceController.highSpeedConfig();
}

VehicleController& GameController::player() const {
    return raceController.player->vehicleController;
}

ModeOption GameController::currentMode() const {
    return raceController.currentMode;
}

void GameController::OnDead(int botIndex) {
    if (isRace() && !player().isImmortal) raceController.ending.OnDead(botIndex);
}

void GameController::DestroyTrigger(const Vec3& position, bool isLeft) {
    raceController.scoring.DestroyTrigger(position, DestroyedCarPoints, isLeft);
}

void GameController::CamDestroyAnim(const Vec3& position, bool isLeft) {
    raceController.CamDestroyAnim(position, isLeft);
}

void GameController::GaintPoint(int value, bool isLeft) {
    raceController.scoring.NearMissTrigger(value, isLeft);
}

void GameController::OnCompleteTrigger() {
    raceController.ending.OnCompleteTrigger();
}

void GameController::SetAIResult() {
    raceController.ending.SetAIResult();
}

void GameController::SwitchCamera() {
    raceController.CameraSwitcher();
}

void GameController::CheckShowTutorial(const Transform& target, TutorialID id) {
    if (isRace()) raceController.tutor.CheckShowTutorial(target, id);
}

void GameController::AutoDestroyCar() {
    raceController.tutor.AutoDestroyCar();
}

void GameController::TutorialUseNitro() {
    raceController.tutor.TutorialUseNitro();
}

void GameController::TutorialPlayerDead() {
    AutoDestroyCar();
    raceController.tutor.isUseTutorial = false;
}

void GameController::OnFinishTutorial() {
    raceController.tutor.OnFinishTutorial();
}

void GameController::OnRevive() {
    if (!isRace() && player().isImmortal) raceController.ending.OnRive(true, true);
}

void GameController::OnBuyTime(float seconds) {
    if (!isRace()) raceController.ending.OnAddTime(seconds);
}

void GameController::CompleteEndless() {
    raceController.ending.CompleteEndless();
}

void GameController::CompleteEvent() {
    raceController.ending.OnComplete_Event(true);
}

void GameController::CompleteDual() {
    raceController.ending.OnComplete_Dual(true);
}

void GameController::LoseMission() {
    raceController.ending.OnLose_Mission();
}

void GameController::OnReward(ADTYPE reward) {
    raceController.hud.OnReward(reward);
}

}  // namespace nm
