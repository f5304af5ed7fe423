#pragma once

#include "core/data/race_figures.h"
#include "core/data/rules/race_rewards.h"
#include "core/data/rules/revives.h"
#include "flow/steps/flow_step.h"

namespace nm {

// A race's money and progress: the stake put down at the start, the result booked line by line with its experience
// and next level, the Dual's and the Event's records, the mission's losses, the ad's tripled gold, a revive bought with
// gems, and the lock after a lost Event. It alone of the flow holds a Booking.
class RacePurse : public FlowStep {
public:
    using FlowStep::FlowStep;

    // What the race set up costs to start: a Dual's bet.
    int stake() const;
    // Refuses a stake above the balance.
    bool TakeStake(int stake);
    // The race did not load, so the bet goes back.
    void RefundStake();

    // A Mission or a Special level is started, or a Mission lost by a crash or a time-up.
    void CountMissionStart();
    void CountMissionLoss(bool crashed);

    // Each books the result line by line, with its experience and next level, and answers the lines.
    RaceRewards SettleMission(const RaceFigures& race, int level, bool forLose);
    RaceRewards SettleChallenge(const RaceFigures& race, int level);
    RaceRewards SettleSpecial(const RaceFigures& race);
    RaceRewards SettleEndless(const RaceFigures& race);
    // Also books the Dual's record: a crash is neither a win nor a loss in it.
    RaceRewards SettleDual(const RaceFigures& race, bool canWin, int level, bool isCrash);
    // An Event won takes the next step of the ladder; one lost locks the Event, and lowers the streak if it counts.
    // Either pays nothing, and saves.
    void SettleEvent(bool canWin, bool countsLoss);

    // The rewarded ad on the result: pays the gold added to what was booked, and answers the whole.
    int PayTripledGold(int booked);
    // The fail screen's gem button: a free revive, one paid in gems, or none for want of gems.
    GemRevive PayGemRevive(bool isCrash);

    // Event races are refused for the next three minutes, or again allowed.
    void LockEvent();
    void LiftEventLock();

private:
    // The count by which every fifth mission becomes a Special level.
    void CountCompletion(ModeOption mode);
    void BookDualRecord(const RaceFigures& race, DualEnd end);
    void SaveDataComplete(int gold, int diamonds, bool nextLevel);
    void SaveDataCompleteDual(int gold, int diamonds, DualEnd end);
    void OnNextLevel();
    void OnX3Gold(int gold);
    void Pay(int gold, int diamonds);
    void ChangeStreak(UserPlayResult& result, int change);

    Booking right{};
};

}  // namespace nm
