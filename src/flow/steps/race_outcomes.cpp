/*
 * Turns the end of a race into an analytics report, a settlement by the purse and a result screen.
 * The completion methods hand the settled rewards to UIManager first and then bring the screen up,
 * either at once or through ShowLater, which waits and passes by the interstitial. The order of
 * report and settlement matters, because settling a win moves the player on to the next level, and
 * the level number is read from that same progress. OnLose settles no rewards: it counts and
 * reports the loss and opens the fail screen, which has its own ways on.
 */
#include "flow/steps/race_outcomes.h"

#include "core/data/enum_names.h"
#include "engine/base/log.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_purse.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"
#include "services/ads/loading_inter.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

// Seconds between the finish and the interstitial step that precedes the result.
constexpr float ResultDelay = 4;
constexpr float EventResultDelay = 3;
// Reported as the time of a won Special level in place of a measured one.
constexpr float SpecialLevelReportedTime = 100;

void ShowResult() {
    UIManager::ShowComplete();
}

void ShowEventResult() {
    UIManager::ShowEventResult();
}

}  // namespace

int RaceOutcomes::LevelOf(ModeOption mode) {
    switch (mode) {
        case ModeOption::Endless: return -1;
        case ModeOption::Challenge: return ThePlayer().currentLevelChallenge;
        case ModeOption::Event: return TheData().currentLevelEventIndex();
        case ModeOption::Dual: return ThePlayer().currentLevelDual;
        // Mission and Special share the mission index, since a Special level is a Mission switched
        // over at its start.
        default: return TheData().currentMissionIndex();
    }
}

void RaceOutcomes::ReportWin(const CarModel& car, ModeOption mode, float seconds) {
    // Only the address is kept, so the car must outlive the use made of it through setup().
    setup().playingCar = &car;
    // The mode argument picks the level number alone; the mode logged is the one in setup().
    FirebaseLogger::LevelSuccess(setup().currentMode, LevelOf(mode), car.ID, SaturatedInt(seconds));
}

void RaceOutcomes::ReportLossToRival(const CarModel& car, ModeOption mode) {
    setup().playingCar = &car;
    FirebaseLogger::LevelFailTimeup(setup().currentMode, LevelOf(mode), car.ID, ControlVihecle::TiltSteering);
}

void RaceOutcomes::OnCompleteMission(const RaceFigures& race, const CarModel& car) {
    // Reported before the settlement, which would otherwise have moved the level number on. The
    // same number is passed to SettleMission, to find the mission that was raced.
    ReportWin(car, ModeOption::Mission, race.timePlay);
    UIManager::OnPrepareCompleteMission(race, route.purse().SettleMission(race, LevelOf(ModeOption::Mission), false),
                                        false);
    DelayShowMissionComplete();
}

void RaceOutcomes::OnCompleteSpecialLevel(const RaceFigures& race, const CarModel& car) {
    ReportWin(car, ModeOption::Special, SpecialLevelReportedTime);
    UIManager::OnPrepareCompleteSpecialLevel(race, route.purse().SettleSpecial(race));
    DelayShowMissionComplete();
}

void RaceOutcomes::OnCompleteDual(const RaceFigures& race, const CarModel& car, bool canWin, bool isCrash) {
    if (canWin) {
        ReportWin(car, ModeOption::Dual, race.timePlay);
    } else {
        ReportLossToRival(car, ModeOption::Dual);
    }
    UIManager::OnPrepareCompleteDual(race, route.purse().SettleDual(race, canWin, LevelOf(ModeOption::Dual), isCrash),
                                     canWin, isCrash);
    // A crash goes straight to the result, with neither the wait nor the interstitial step.
    if (isCrash) {
        ShowResult();
    } else {
        DelayShowMissionComplete();
    }
}

void RaceOutcomes::OnCompleteChallenge(const RaceFigures& race, const CarModel& car, ChallengeType challengeType,
                                       int target) {
    ReportWin(car, ModeOption::Challenge, race.timePlay);
    UIManager::OnPrepareCompleteChallenge(race, route.purse().SettleChallenge(race, LevelOf(ModeOption::Challenge)),
                                          challengeType, target);
    DelayShowMissionComplete();
}

void RaceOutcomes::OnCompleteEndless(const RaceFigures& race, const CarModel& car) {
    // Settling before reporting does no harm here: the level number is -1 in Endless, and no next
    // level is taken.
    const RaceRewards rewards = route.purse().SettleEndless(race);
    ReportWin(car, ModeOption::Endless, race.timePlay);
    UIManager::OnPrepareCompleteEndless(race, rewards);
    ShowResult();
}

void RaceOutcomes::OnCompleteEvent(bool canWin, const PlayerResultStats& racer, const PlayerResultStats& rival,
                                   const CarModel& car, bool delayShow) {
    // The event level is read here and in the report, both ahead of SettleEvent, which takes the
    // next step of the ladder on a win.
    UIManager::OnPrepareCompleteEvent(canWin, racer, rival, LevelOf(ModeOption::Event));
    if (canWin) {
        ReportWin(car, ModeOption::Event, racer.timeRace);
    } else {
        ReportLossToRival(car, ModeOption::Event);
    }
    // delayShow doubles as countsLoss: a loss shown at once leaves the streak alone, though it
    // still locks the Event.
    route.purse().SettleEvent(canWin, delayShow);
    if (delayShow) {
        StartSequence(ShowLater(EventResultDelay, "complete_Event", ShowEventResult));
    } else {
        ShowEventResult();
    }
}

void RaceOutcomes::OnGiveUpMission(const RaceFigures& race) {
    UIManager::OnPrepareCompleteMission(race, route.purse().SettleMission(race, LevelOf(ModeOption::Mission), true),
                                        true);
    ShowResult();
}

void RaceOutcomes::OnLose(ModeOption mode, LoseType loseType, const CarModel& car, int botIndex, bool reviveFree) {
    setup().playingCar = &car;
    const bool crashed = loseType == LoseType::Crash;
    if (mode == ModeOption::Mission) route.purse().CountMissionLoss(crashed);

    const bool againstTheClock = mode == ModeOption::Mission || mode == ModeOption::Challenge;
    if (crashed) {
        // Mission and Challenge are logged under the mode passed in, the others under the one in
        // setup().
        FirebaseLogger::LevelFailCrashed(againstTheClock ? mode : setup().currentMode, LevelOf(mode), car.ID, botIndex,
                                         ThePlayer().controlVihecle);
    } else if (againstTheClock) {
        FirebaseLogger::LevelFailTimeup(mode, LevelOf(mode), car.ID, ThePlayer().controlVihecle);
    } else if (mode != ModeOption::Endless) {
        ReportLossToRival(car, mode);
    }
    // Only a crash with a free revive skips the screen; a time-up shows it even when reviveFree is
    // true.
    if (!crashed || !reviveFree) UIManager::ShowLose(loseType, setup().currentMode, reviveFree);
}

void RaceOutcomes::DelayShowMissionComplete() {
    StartSequence(ShowLater(ResultDelay, "complete_Level", ShowResult));
}

// The placement and the action are taken by value because the coroutine goes on after its caller
// has returned, when references to the caller's arguments would dangle.
Sequence RaceOutcomes::ShowLater(float seconds, std::string placement, Action show) {
    co_await WaitSeconds(seconds);
    // Asked after the wait, so the answer is that of the moment the ad would show. The action is
    // handed over either way, and ShowInter is left to run it.
    const bool offersAd = TheAds().IsInterCompleted();
    if (route.logDebug) Log::Info("IsInterCompleted: {}", offersAd);
    LoadingInter::Instance()->ShowInter(placement, show, offersAd);
}

void RaceOutcomes::LogRevive(LoseType loseType) {
    if (!IsRaceMode(setup().currentMode)) return;
    FirebaseLogger::LevelRevive(setup().currentMode, levelNumber(), setup().playingCarID(),
                                std::string{NameOf(loseType)});
}

void RaceOutcomes::OnLoseEventAction() {
    // A loss that counts: the streak drops by one, the Event is locked, and both are saved before
    // the garage is prepared.
    route.purse().SettleEvent(false, true);
    route.garage().PrepareGarage();
}

}  // namespace nm
