/*
 * Runs a race as a set of states over two loops. The physics step moves the bots, pickups and
 * scoring; the late frame step recycles the road, measures the player's distance, refreshes the
 * HUD and advances the clock. The bots and the road also go on after completion, while the rest of
 * both loops needs the Racing state. The setters for time and distance store a value and pass it
 * to the HUD, and a clock that has run out hands over to the ending. The start sequence fills in
 * the player and the rival, so the helpers that read the player's car need it to have got that
 * far.
 */
#include "race/game_race_controller.h"

#include <limits>

#include "core/data/data_manager.h"
#include "core/ui/helpers.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "flow/route_controller.h"
#include "race/camera/camera_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/placement/ai_spawn.h"
#include "race/steps/race_start.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/race_cars.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr float MetresPerKilometre = 1000;
// A Mission's description gives way to its progress bar.
constexpr float DescriptionSeconds = 6;
// The rival's bar runs this many metres ahead of the rival, so that it never comes as a surprise.
constexpr float RivalBarLead = 19.7f;

// A knock vibrates the phone for seconds, and shakes the camera in swings of some frames.
constexpr int Shakes = 3;
constexpr float KnockVibration = 0.1f, KnockShake = 4;
constexpr float DestroyVibration = 0.2f, DestroyShake = 3;

}  // namespace

// Members are set up in the order of their declaration, so the components made here are
// constructed before state and clock_ have their values. Their constructors must not read either.
GameRaceController::GameRaceController(RaceLink& link, const RaceStage& stage)
    : data(TheData()),
      route(TheRoute()),
      currentMode(route.raceSetup().currentMode),
      roadSpawn(stage.roadSpawn),
      cameraController(stage.cameraController),
      hud(stage.hud),
      aISpawn(roadSpawn.gameObject().AddComponent<AISpawn>(*this, link)),
      start(gameObject().AddComponent<RaceStart>(*this, link, stage)),
      scoring(gameObject().AddComponent<RaceScoring>(*this)),
      pickups(gameObject().AddComponent<RacePickups>(*this)),
      tutor(gameObject().AddComponent<RaceTutor>(*this)),
      ending(gameObject().AddComponent<RaceEnding>(*this)) {}

void GameRaceController::StartGame() {
    StartSequence(start.StartGame());
}

void GameRaceController::GameStartConfig() {
    StartSequence(start.GameStartConfig());
}

float GameRaceController::highSpeedConfig() const {
    return tuning.highSpeed.metresPerSecond();
}

bool GameRaceController::isHighSpeed() const {
    return player->vehicleController.speed() > highSpeedConfig();
}

bool GameRaceController::isOpposite() const {
    return player->vehicleStandardInput.isOpposite() && !roadSpawn.oneWay;
}

int GameRaceController::displayedSpeed() const {
    // The absolute value keeps the dial positive in reverse, whereas isHighSpeed compares the
    // signed speed.
    return RoundToInt(DialSpeed::FromMetresPerSecond(std::abs(player->vehicleController.speed())).value);
}

float GameRaceController::DistanceOf(const VehiclePropManager& car) const {
    return car.vehicleStandardInput.realDistanceTravel() - tuning.distanceFromStartPoint;
}

float GameRaceController::distanceKM() const {
    // An Endless run gets back what DistanceOf took off: 950 metres past the line with a run-up of
    // 50 read as 1 km.
    const float runUp = currentMode == ModeOption::Endless ? tuning.distanceFromStartPoint : 0;
    return (distance_ + runUp) / MetresPerKilometre;
}

float GameRaceController::roadLeft() const {
    const bool hasFinish = currentMode == ModeOption::Mission || hasRival();
    // Infinity lets a caller compare against the road left without asking for the mode first.
    return hasFinish ? roadSpawn.levelLength - distance_ : std::numeric_limits<float>::infinity();
}

float GameRaceController::ShareOfLevel(float metres) const {
    // A level without length gives 0 instead of a division by zero, and a car past the finish
    // stays at 1.
    return roadSpawn.levelLength > 0 ? Clamp01(metres / roadSpawn.levelLength) : 0;
}

void GameRaceController::FixedUpdate() {
    aISpawn.BotUpdate(isRace() || isComplete(), true);
    if (!isRace()) return;

    pickups.Step();
    scoring.Step();
    if (currentMode != ModeOption::Mission || checkShowDistanceProgress) return;
    // Pauses and the countdown do not count, since the method has returned by now in those states.
    // The flag then stays set, so the bar is brought up once.
    timeShowDistanceProgress += Time::fixedDelta();
    checkShowDistanceProgress = timeShowDistanceProgress >= DescriptionSeconds;
    if (checkShowDistanceProgress) hud.ShowDistanceProgress();
}

void GameRaceController::LateUpdate() {
    if (isRace() || isComplete()) RecycleRoad();
    if (!isRace()) return;

    const float delta = Time::delta();
    clock_.highSpeed.Advance(isHighSpeed(), delta);
    clock_.opposite.Advance(isOpposite(), delta);
    data.player.totalTimeDrive += delta;
    if (currentMode == ModeOption::Endless) data.player.totalTimePlayEndless += delta;

    // Before the start line the result is negative: 30 metres travelled with the line at 50 give
    // -20, which is held at 0.
    SetDistance(std::max(DistanceOf(*player), 0.f));
    scoring.Advance(delta);
    UpdateAiProgress();
    UpdateSpecUI();
    // Last, for it may end the race. Whatever a tutorial takes is not the player's to lose.
    if (!clock_.hasLimit || !tutor.isTeaching()) SetRaceTime(clock_.raceTime + delta);
}

void GameRaceController::RecycleRoad() {
    const float playerPos = player->vehicleStandardInput.realDistanceTravel();
    const float rivalPos = aiPlayer ? aiPlayer->vehicleStandardInput.realDistanceTravel() : 0;
    // The second value is that of the leading car. A player at 800 and a rival at 950 give 800 and
    // 950; a rival behind changes nothing.
    roadSpawn._Manager(playerPos, std::max(playerPos, rivalPos));
}

void GameRaceController::SetRaceTime(float seconds) {
    clock_.raceTime = seconds;
    // The new time is stored before this check, and when time is up the ending takes over without
    // another update of the timer text.
    if (clock_.isOver()) return ending.OnOverTime();
    hud.SetTimerText(clock_.shownTime());
}

void GameRaceController::SetMaxTime(float seconds) {
    // The gain must be worked out before maxTime is overwritten: going from 60 to 70 seconds shows
    // 10.
    if (isRace()) hud.AnimExtraTime(ToText(RoundTo(seconds - clock_.maxTime, 2)));
    clock_.maxTime = seconds;
}

void GameRaceController::SetDistance(float metres) {
    // Stored first, because distanceKM below reads it.
    distance_ = metres;
    const float progress = ShareOfLevel(metres);
    hud.SetDistanceText(Helpers::FormatDistance(distanceKM()));
    if (currentMode == ModeOption::Mission || hasRival()) hud.SetProgressBar(progress);
    if (aiPlayer) {
        // The rival is paced by the player's progress, not by its own, so its speed scale follows
        // how far the player has got.
        aiPlayer->vehicleStandardInput.FakeSpeed(data.aiGameLevel.GetScaleValueRealTime(progress, curvedIndex));
    }
    if (currentMode != ModeOption::Mission) return;
    scoring.OnMissionDistance(metres);
    tutor.OnMissionDistance(metres);
}

void GameRaceController::UpdateAiProgress() {
    // On a level of 1000 metres, a rival at 480.3 is shown at 500, which is half of the bar.
    if (aiPlayer) hud.UpdateAiProgress(ShareOfLevel(DistanceOf(*aiPlayer) + RivalBarLead));
}

void GameRaceController::UpdateSpecUI() {
    hud.SetSpeedText(std::to_string(displayedSpeed()));
    hud.SetSpeedBar(player->vehicleAudio.simulatedGearRatio(), player->vehicleAudio.m_gear());
    hud.ShowHighSpeed(isHighSpeed());
    if (isHighSpeed()) hud.SetHighSpeedTime(clock_.highSpeed.current);
    hud.ShowOpposite(isOpposite());
    if (isOpposite()) hud.SetOppositeTime(clock_.opposite.current);
}

void GameRaceController::PauseGame(bool pause) {
    if (pause) hud.ClearCached();
    // Resuming sets Racing whatever the state was before, so pass false only where the race is
    // meant to go on.
    state = pause ? State::Paused : State::Racing;
    player->SetPaused(pause, true);
    // A dead rival is left as it is, so that resuming does not touch it.
    if (aiPlayer && !aiPlayer->vehicleStandardInput.isDead) aiPlayer->SetPaused(pause, true);
    if (!pause) cameraController.OnRevive();
}

void GameRaceController::CameraSwitcher() {
    cameraController.CameraSwitcher();
}

void GameRaceController::OnCollisionEvent() {
    if (isDestroyAnim || !isRace() || player->triggerAI) return;
    cameraController.OnCollisionEvent();
    CamVibrate(player->transform().forward(), KnockVibration, KnockShake);
}

void GameRaceController::CamDestroyAnim(const Vec3& bot, bool isLeft) {
    if (isDestroyAnim || !isRace()) return;
    // Stays set until the camera reports the end of the shot. Until then, knocks and further
    // destroyed cars are ignored, so the callback has to come for either to work again.
    isDestroyAnim = true;
    player->vehicleDamage.OnBroken();
    cameraController.OnDestroyBot(bot, isLeft, [this] { isDestroyAnim = false; });
    CamVibrate(bot - player->transform().position(), DestroyVibration, DestroyShake);
}

void GameRaceController::CamVibrate(const Vec3& forceDir, float vibrationSeconds, float duration) {
    if (!isRace()) return;
    if (vibrationSeconds > 0) Device::Vibrate(vibrationSeconds);
    // Only the direction counts: a car destroyed 5 metres away shakes the camera as hard as one 20
    // metres away.
    cameraController.ShakeCamera(Normalized(forceDir), duration, Shakes);
}

}  // namespace nm
