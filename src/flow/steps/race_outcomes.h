#pragma once

#include "core/data/race_figures.h"
#include "flow/steps/flow_step.h"

namespace nm {

// Counts and reports how a race ended, has the purse settle it, and brings up the screen that shows it.
class RaceOutcomes : public FlowStep {
public:
    using FlowStep::FlowStep;

    void OnCompleteMission(const RaceFigures& race, const CarModel& car);
    void OnCompleteSpecialLevel(const RaceFigures& race, const CarModel& car);
    void OnCompleteDual(const RaceFigures& race, const CarModel& car, bool canWin, bool isCrash);
    void OnCompleteChallenge(const RaceFigures& race, const CarModel& car, ChallengeType challengeType, int target);
    void OnCompleteEndless(const RaceFigures& race, const CarModel& car);
    void OnCompleteEvent(bool canWin, const PlayerResultStats& racer, const PlayerResultStats& rival,
                         const CarModel& car, bool delayShow);
    // A Mission given up on the fail screen: booked as failed, and its result shown at once.
    void OnGiveUpMission(const RaceFigures& race);
    // With `reviveFree`, the race puts a crashed car back by itself and no screen is shown.
    void OnLose(ModeOption mode, LoseType loseType, const CarModel& car, int botIndex = 0, bool reviveFree = false);

    // For the fail screen.
    void LogRevive(LoseType loseType);
    void OnLoseEventAction();

    // The number of the level being raced in the current mode, or in that mode; -1 in Endless.
    int levelNumber() const { return LevelOf(setup().currentMode); }
    static int LevelOf(ModeOption mode);

private:
    void ReportWin(const CarModel& car, ModeOption mode, float seconds);
    void ReportLossToRival(const CarModel& car, ModeOption mode);
    void DelayShowMissionComplete();
    // Lets the finish shot play, offers an interstitial, and then shows the screen.
    Sequence ShowLater(float seconds, std::string placement, Action show);
};

}  // namespace nm
