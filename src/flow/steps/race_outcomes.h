#pragma once

#include "flow/steps/flow_step.h"

namespace nm {

// Counts and reports how a race ended, brings up the screen for it, and books what that screen pays.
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
    void OnLose(ModeOption mode, LoseType loseType, const CarModel& car, int botIndex, bool reviveFree);

    void SaveDataComplete(int gold, int diamonds, bool nextLevel);
    void SaveDataCompleteDual(int gold, int diamonds, bool nextLevel, bool isCrash);
    void OnNextLevel();
    void OnX3Gold(int gold);
    void LogRevive(LoseType loseType);
    void OnLoseEventAction();
    static void LockEvent();

    static int LevelOf(ModeOption mode);

private:
    int playingCarID() const { return route.playingCar ? route.playingCar->ID : 1; }
    void ReportWin(const CarModel& car, ModeOption mode, float seconds);
    void ReportLossToRival(const CarModel& car, ModeOption mode);
    void DelayShowMissionComplete();
    // Lets the finish shot play, offers an interstitial, and then shows the screen.
    Sequence ShowLater(float seconds, std::string placement, Action show);
    static void Pay(int gold, int diamonds);
};

}  // namespace nm
