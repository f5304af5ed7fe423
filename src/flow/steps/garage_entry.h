#pragma once

#include "flow/steps/flow_step.h"

namespace nm {

// The way into the garage, at the start and after each race, and the greeting of the day.
class GarageEntry : public FlowStep {
public:
    using FlowStep::FlowStep;

    void PrepareGarage(Action onDone);
    void StartGarage(Action checkDailyLogin);
    void CheckDailyLogin();

private:
    Sequence GarageCoroutine();
    void CheckRentCar();
    void OpenFirstScreen(Action checkDailyLogin);
    void WelcomeNewPlayer();
    void BeginNewDay();

    Action onDonePrepare;
};

}  // namespace nm
