#pragma once

#include "flow/steps/flow_step.h"

namespace nm {

// What the garage has to say after a race: the rate prompt, a car earned by level, free nitro or the wheel.
class AfterRaceChecks : public FlowStep {
public:
    using FlowStep::FlowStep;

    void CheckAfterRace();
    void TutorialFunc();
    void StopCoroutineTutorial() { coroutineTutorial.Stop(); }
    // Books a car that the player has just got, and selects it. The caller unlocks it and saves.
    void OnBuyCar(CarModel& car);

private:
    Sequence CheckToShowTutorial(float timeDelayCall = 0.25f);
    void CheckCarReward(int level);
    void GiveFreeNitro();
    void OfferRaceWithNitro();

    RunningSequence coroutineTutorial;
};

}  // namespace nm
