#pragma once

#include <optional>

#include "core/data/race_figures.h"
#include "engine/scene/component.h"

namespace nm {

class GameRaceController;

// The ways in which a race stops, goes on again, and hands its outcome to the flow.
class RaceEnding : public Component {
public:
    explicit RaceEnding(GameRaceController& race) : race(race) {}

    int reviveFreeCount = 0;

    // A fatal crash; and what follows from it, once the HUD's flash is over.
    void OnDead(int botIndex);
    void OnCrash();
    void OnOverTime();

    // With `addforce` the car sets off at the speed that it had.
    void OnRevive(bool addTime, bool addforce);
    void OnAddTime(float seconds);

    // The finish line, for the player and for the rival.
    void OnCompleteTrigger();
    void SetAIResult();

    void OnComplete_Challenge();
    void OnComplete_Event(bool isLose);
    void OnComplete_Dual(bool isCrash);
    void CompleteEndless();
    void OnLose_Mission();

    // The answers to the offer for a hard level. Each starts the race again.
    void OnExtraTime();
    void OnExtraNitro();
    void OnContinueGame();

private:
    struct Standings {
        bool canWin;
        PlayerResultStats player;
        PlayerResultStats rival;
    };

    void Stop();
    void Complete();
    Sequence ResetStateAfterRevive(bool addforce);
    // The car cannot crash while it flickers.
    Sequence DriveOn(bool addforce);
    RaceFigures Figures() const;
    Standings Rank(bool gaveUp) const;

    GameRaceController& race;
    int currentBotCrashIndex = 0;
    bool crashedLearning = false;  // in the last crash, a talk or a step was up
    std::optional<float> rivalFinishTime;
    RunningSequence resuming;
};

}  // namespace nm
