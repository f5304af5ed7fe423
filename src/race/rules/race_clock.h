#pragma once

#include <algorithm>

#include "core/data/game_enums.h"

namespace nm {

// Time spent in some state, such as high speed, in seconds.
struct Stretch {
    float current = 0;  // unbroken, up to now
    float total = 0;

    void Advance(bool holds, float seconds) {
        current = holds ? current + seconds : 0;
        if (holds) total += seconds;
    }
};

// A lesson comes only while this share of the limit is left, so that learning never costs the race.
constexpr float LeastShareToLearn = 0.25f;

// A race's times, in seconds. In a mode without a limit it only counts up.
class RaceClock {
public:
    explicit RaceClock(ModeOption mode)
        : hasLimit(mode == ModeOption::Mission || mode == ModeOption::Special || mode == ModeOption::Challenge) {}

    const bool hasLimit;
    float raceTime = 0;  // seconds
    float maxTime = 0;
    Stretch highSpeed;
    Stretch opposite;

    float timeRemain() const { return maxTime - raceTime; }
    bool isOver() const { return hasLimit && raceTime >= maxTime; }
    float shownTime() const { return hasLimit ? timeRemain() : raceTime; }
    bool leavesTimeToLearn() const { return !hasLimit || timeRemain() >= maxTime * LeastShareToLearn; }
    // What a result shows and pays for: a race whose clock ran out had none left.
    float timeLeft() const { return std::max(timeRemain(), 0.f); }
};

}  // namespace nm
