#pragma once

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
    void OnGiveUpMission(const RaceFigures& race);
    void OnLose(ModeOption mode, LoseType loseType, const CarModel& car, int botIndex, bool reviveFree);

    void LogRevive(LoseType loseType);
    void OnLoseEventAction();

    static int LevelOf(ModeOption mode);

private:
    void ReportWin(const CarModel& car, ModeOption mode, float seconds);
    void ReportLossToRival(const CarModel& car, ModeOption mode);
    void DelayShowMissionComplete();
    // Lets the finish shot play, offers an interstitial, and then shows the screen.
    Sequence ShowLater(float seconds, std::string placement, Action show);
};

}  // namespace nm
