#pragma once

#include "playtest/playtest.h"

namespace nm {

class GameRaceController;

// Plays the missions in turn, and the Special levels between them, by taps and keys alone. It watches no optional ad
// and pays for no revive. It reads the game's state to decide, and never writes it.
class Career {
public:
    explicit Career(Playtest& playtest) : playtest(playtest) {}

    // Prints a line for each race won, and ends on the home screen. Fails if a mission is lost too often.
    void PlayThrough(int lastMission);

private:
    void GoHome();
    void StartNextMission();
    void Race();
    void Report(const GameRaceController& race, int mission, int earned) const;

    Playtest& playtest;
    int tries = 0;  // at the mission in hand
};

}  // namespace nm
