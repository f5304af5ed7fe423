/*
 * Takes a race out of its running state, back into it, or on to a result that it hands to
 * RaceOutcomes. A fatal crash comes in two steps, OnDead() and later OnCrash(), which may revive
 * the car at once. Revivals and added time run as a sequence held in `resuming`, and a new one
 * stops the one before. Figures() and Rank() gather the result from the clock, pickups, scorer and
 * the two cars' positions.
 */
#include "race/steps/race_ending.h"

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/saturating.h"
#include "core/identity/player_helper.h"
#include "engine/platform/device.h"
#include "flow/route_controller.h"
#include "flow/steps/race_outcomes.h"
#include "race/camera/camera_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

using State = GameRaceController::State;

constexpr float MetresPerKilometre = 1000;
constexpr float CrashShake = 6;  // frames a swing
constexpr int ExtraNitro = 2;

// Seconds.
constexpr float ReviveDelay = 0.2f;
constexpr float TimeUpVibration = 0.2f;
constexpr float ExtraTime = 30;

}  // namespace

// DriveOn() is the counterpart: it sets the state back to Racing and lifts the pause.
void RaceEnding::Stop() {
    race.state = State::Stopped;
    race.hud.OnRaceStopped();
    race.player->SetPaused(true, true);
}

void RaceEnding::OnDead(int botIndex) {
    // This and crashedLearning are noted now because OnCrash() needs them later, when the tutor
    // may have moved on.
    currentBotCrashIndex = botIndex;
    crashedLearning = race.tutor.isTeaching();
    VehiclePropManager& car = *race.player;
    SoundFX::crashSnd();
    car.vehicleCustomEffect.PlayBrokenParticles(car.transform().TransformPoint(car.visual.bonnet));
    race.CamVibrate(car.transform().forward(), 0, CrashShake);

    race.hud.SetSpeedText("0");
    race.hud.SetSpeedBar(0, 0);
    race.hud.OnDead();
    car.OnDead();
    Stop();
    race.cameraController.OnDead();
}

void RaceEnding::OnCrash() {
    RaceOutcomes& outcomes = race.route.outcomes();
    const CarModel& car = *race.currentCarModel;
    // Whoever was listening to a talk or learning a step is not to blame for the crash.
    const bool free = race.hasRival() || reviveFreeCount > 0 || crashedLearning;
    // Special ends here with its results, and whatever falls to the default is an Endless loss
    // that is not free. Both return, so the revival below is for the four modes listed first.
    switch (race.currentMode) {
        case ModeOption::Mission:
        case ModeOption::Challenge:
        case ModeOption::Event:
        case ModeOption::Dual:
            outcomes.OnLose(race.currentMode, LoseType::Crash, car, currentBotCrashIndex, free);
            break;
        case ModeOption::Special: return outcomes.OnCompleteSpecialLevel(Figures(), car);
        default: return outcomes.OnLose(ModeOption::Endless, LoseType::Crash, car, currentBotCrashIndex, false);
    }
    // A crash during a lesson uses up no free revival. One against a rival does lower the count,
    // which stops at 0.
    if (!crashedLearning) reviveFreeCount = std::max(reviveFreeCount - 1, 0);
    // Against a rival the car comes back without the speed it had; otherwise it keeps it. No time
    // is added in either case.
    if (free) OnRevive(false, !race.hasRival());
}

void RaceEnding::OnOverTime() {
    const CarModel& car = *race.currentCarModel;
    // For Special, running out of time is a finished run and not a loss, so it gets the completion
    // banner and its figures.
    if (race.currentMode == ModeOption::Special) {
        race.hud.ShowCompleteInfor(true);
        Complete();
        return race.route.outcomes().OnCompleteSpecialLevel(Figures(), car);
    }
    Stop();
    SoundFX::Lose();
    Device::Vibrate(TimeUpVibration);
    if (race.currentMode == ModeOption::Mission)
        return race.route.outcomes().OnLose(ModeOption::Mission, LoseType::Timeup, car);
    // RaceClock sets a limit for Mission, Special and Challenge, so Challenge is the one left
    // here.
    race.route.outcomes().OnLose(ModeOption::Challenge, LoseType::Timeup, car);
}

void RaceEnding::OnRevive(bool addTime, bool addforce) {
    if (addTime && race.currentMode == ModeOption::Mission) {
        // Whole seconds are added: a setting of 10.9 gives 10.
        race.AddTime(std::trunc(race.data.gameConfig.timeReviveAdd));
    }
    race.hud.ClearCached();
    // Without this an earlier revival that is still flickering would run on beside the new one.
    resuming.Stop();
    resuming = StartSequence(ResetStateAfterRevive(addforce));
}

Sequence RaceEnding::ResetStateAfterRevive(bool addforce) {
    race.player->vehicleStandardInput.OnRespawn();
    // The race stays stopped through this delay; DriveOn() is what sets it going.
    co_await WaitSeconds(ReviveDelay);
    co_await DriveOn(addforce);
}

// Unlike OnRevive(), this adds the seconds in whatever mode is being raced, and skips the respawn
// and its delay, as there was no crash to recover from.
void RaceEnding::OnAddTime(float seconds) {
    race.AddTime(seconds);
    resuming.Stop();
    resuming = StartSequence(DriveOn(true));
}

Sequence RaceEnding::DriveOn(bool addforce) {
    VehiclePropManager& car = *race.player;
    race.state = State::Racing;
    car.SetPaused(false, addforce);
    car.vehicleController.isImmortal = true;
    // The race is already running while this waits; car.OnRevive() follows once the flicker is
    // over.
    co_await car.vehicleVisualStats.FlickerEffect(true);
    car.OnRevive();
}

// Unlike Stop(), this does not pause the car: its input is told that the game is complete and the
// car stays in motion.
void RaceEnding::Complete() {
    race.pickups.StopNitro();
    race.hud.OnRaceStopped();
    SoundFX::Win();
    race.state = State::Complete;
    race.player->vehicleStandardInput.GameComplete();
    race.cameraController.OnComplete();
}

void RaceEnding::OnCompleteTrigger() {
    Complete();
    // It was the nose that crossed the line.
    race.SetDistance(race.roadSpawn.levelLength);
    // These two are settled by ranking against the rival, so they choose their own banner. False
    // means that the player did reach the line, though perhaps second.
    if (race.currentMode == ModeOption::Event) return OnComplete_Event(false);
    if (race.currentMode == ModeOption::Dual) return OnComplete_Dual(false);
    race.hud.ShowCompleteInfor(true);
    race.route.outcomes().OnCompleteMission(Figures(), *race.currentCarModel);
}

void RaceEnding::SetAIResult() {
    // The first crossing stands, and a later one cannot overwrite it. Having a value at all is
    // what tells Rank() that the rival was there first.
    if (!rivalFinishTime) rivalFinishTime = race.clock().raceTime;
}

void RaceEnding::OnComplete_Challenge() {
    race.hud.ShowCompleteInfor(true);
    Complete();
    const RaceScorer& scorer = race.scoring.scorer;
    race.route.outcomes().OnCompleteChallenge(Figures(), *race.currentCarModel, scorer.challengeType,
                                              scorer.challengeTarget());
}

void RaceEnding::OnComplete_Event(bool isLose) {
    const Standings standings = Rank(isLose);
    // There is no banner for a player who never reached the line. One who did sees whether it was
    // a win.
    if (!isLose) race.hud.ShowCompleteInfor(standings.canWin);
    race.route.outcomes().OnCompleteEvent(standings.canWin, standings.player, standings.rival, *race.currentCarModel,
                                          !isLose);
}

void RaceEnding::OnComplete_Dual(bool isCrash) {
    const bool canWin = Rank(isCrash).canWin;
    if (!isCrash) race.hud.ShowCompleteInfor(canWin);
    const RaceFigures figures = Figures();
    race.route.outcomes().OnCompleteDual(figures, *race.currentCarModel, canWin, isCrash);
    // Rank(true) cannot yield a win, so a crash does not count toward the quest.
    if (canWin) race.scoring.ReportQuest(DAILYQUEST_TYPE::PLAYDUAL, 1);
}

// Neither Stop() nor Complete() is called here, so the race state and the car are left as they
// are.
void RaceEnding::CompleteEndless() {
    race.hud.ClearCached();
    SoundFX::Win();
    race.data.player.totalDistanceEndless += race.distanceKM();
    AddSaturating(race.data.player.totalPLayEndless, 1);
    race.route.outcomes().OnCompleteEndless(Figures(), *race.currentCarModel);
}

void RaceEnding::OnLose_Mission() {
    race.route.outcomes().OnGiveUpMission(Figures());
}

RaceFigures RaceEnding::Figures() const {
    const RaceClock& clock = race.clock();
    // Distance goes out in kilometres, 2500 m as 2.5, and the time remaining is held at 0 or
    // above.
    return {.goldCollected = race.pickups.goldCollected(),
            .diamondCollected = race.pickups.diamondCollected(),
            .timeHighSpeed = clock.highSpeed.total,
            .distance = race.distance() / MetresPerKilometre,
            .timeRemain = clock.timeLeft(),
            .timePlay = clock.raceTime,
            .point = static_cast<float>(race.points()),
            .reward = race.scoring.endlessReward.rewardSum()};
}

// Ranks the player against the rival, so aiPlayer must exist. If the player gave up, the greater
// distance leads, with a tie going to the player, but nobody wins. If the player reached the line,
// the win depends on whether the rival had already crossed.
RaceEnding::Standings RaceEnding::Rank(bool gaveUp) const {
    const float raceTime = race.clock().raceTime;
    const float rivalDistance = race.DistanceOf(*race.aiPlayer);
    const bool canWin = !gaveUp && !rivalFinishTime;
    const bool leads = gaveUp ? race.DistanceOf(*race.player) >= rivalDistance : canWin;

    float rivalTime = gaveUp ? raceTime : rivalFinishTime.value_or(raceTime);
    if (canWin) {
        // Estimates when a rival still on the road would finish. With 100 m left at 25 m/s and the
        // player home in 60 s, it gets 64 s. Counting at least 1 m keeps the loser's time behind
        // the winner's.
        const float metresLeft = std::max(race.roadSpawn.levelLength - rivalDistance, 1.f);
        rivalTime += metresLeft / race.aiPlayer->vehicleController.maxSpeedForward;
    }
    const FakeInfor& rival = race.route.raceSetup().aiFakeInfor;
    return {canWin,
            {leads ? 1 : 2, race.data.player.namePlayer, raceTime, PlayerHelper::playerFlag()},
            {leads ? 2 : 1, rival.aiPlayerName, rivalTime, rival.aiPlayerFlag}};
}

// The bonus is granted before GameStartConfig() is called, as in OnExtraNitro(); OnContinueGame()
// starts with neither.
void RaceEnding::OnExtraTime() {
    race.AddTime(ExtraTime);
    race.GameStartConfig();
}

void RaceEnding::OnExtraNitro() {
    race.hud.UpdateNitro(ExtraNitro, true);
    race.GameStartConfig();
}

void RaceEnding::OnContinueGame() {
    race.GameStartConfig();
}

}  // namespace nm
