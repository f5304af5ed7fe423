#pragma once

#include "core/data/rules/race_rewards.h"
#include "core/data/rules/revives.h"
#include "flow/steps/flow_step.h"

namespace nm {

// A race's money and progress: the stake put down at the start, the result booked line by line with its experience
// and next level, the ad's tripled gold, a revive bought with gems, and the lock after a lost Event.
class RacePurse : public FlowStep {
public:
    using FlowStep::FlowStep;

    int stake() const;
    // Refuses a stake above the balance.
    bool TakeStake(int stake);
    // The race did not load, so the bet goes back.
    void RefundStake();

    RaceRewards SettleMission(const RaceFigures& race, int level, bool forLose);
    RaceRewards SettleChallenge(const RaceFigures& race, int level);
    RaceRewards SettleSpecial(const RaceFigures& race);
    RaceRewards SettleEndless(const RaceFigures& race);
    RaceRewards SettleDual(const RaceFigures& race, bool canWin, int level, bool isCrash);
    void SettleEvent();

    void SaveDataComplete(int gold, int diamonds, bool nextLevel);
    void SaveDataCompleteDual(int gold, int diamonds, bool nextLevel, bool isCrash);
    void OnNextLevel();
    void OnX3Gold(int gold);
    int PayTripledGold(int booked);

    GemRevive PayGemRevive(bool isCrash);

    static void LockEvent();
    static void LiftEventLock();

private:
    // The count by which every fifth mission becomes a Special level.
    void CountCompletion(ModeOption mode);
    static void Pay(int gold, int diamonds);
};

}  // namespace nm
