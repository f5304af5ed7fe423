#pragma once

#include "flow/steps/flow_step.h"

namespace nm {

// The way into the garage, at the start and after each race, and the greeting of the day.
class GarageEntry : public FlowStep {
public:
    using FlowStep::FlowStep;

    // `onDone` runs there instead of the home screen being opened.
    void PrepareGarage(Action onDone = nullptr);
    void StartGarage(Action checkDailyLogin = nullptr);
    void CheckDailyLogin();
    // Paints ahead what the daily check is about to open, while the screens before it are up.
    void RehearseDailyLogin() const;

private:
    // What the daily check opens now.
    enum class Greeting { Welcome, SameDayWheel, NewDayWheel, DailyReward };

    Sequence GarageCoroutine();
    void CheckRentCar();
    void OpenFirstScreen(Action checkDailyLogin);
    void WelcomeNewPlayer();
    void BeginNewDay(Greeting greeting);
    Greeting TodaysGreeting() const;

    Action onDonePrepare;
};

}  // namespace nm
