#pragma once

#include "flow/steps/flow_step.h"

namespace nm {

// From the garage, or from a race that has ended, into the scene of the race that has been set up.
class RaceLaunch : public FlowStep {
public:
    using FlowStep::FlowStep;

    bool StartLevel();
    bool StartLevelEvent(CarModel& car);
    bool OnReset(bool playMission);

private:
    // Tells the player if it is the network that is missing.
    bool MayLeave() const;
    void PrepareRevives();
    void PrepareRival();
    void AdoptMission();
    Sequence StartLevelCoroutine();
    void OnRaceSceneFailed();
};

}  // namespace nm
