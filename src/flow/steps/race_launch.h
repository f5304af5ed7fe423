#pragma once

#include "flow/steps/flow_step.h"

namespace nm {

// From the garage, or from a race that has ended, into the scene of the race that has been set up.
class RaceLaunch : public FlowStep {
public:
    using FlowStep::FlowStep;

    // These answer false if no race starts: offline, or while another is starting or running.
    bool StartLevel();
    bool StartLevelEvent(CarModel& car);
    bool OnReset(bool playMission = true);
    bool RestartLevel(bool playMission = true);
    bool TrySuperCar();
    // These also take the stake, and only if the race starts; neither starts on a stake above the balance.
    bool StartDual();
    bool RestartStakedLevel();

private:
    // Tells the player if it is the network that is missing.
    bool MayLeave() const;
    // Hands over a car earned by level without a word, for a player who races on.
    static void CheckClaimCar(int level);
    void PrepareRevives();
    void PrepareRival();
    void AdoptMission();
    Sequence StartLevelCoroutine();
    void OnRaceSceneFailed();
};

}  // namespace nm
