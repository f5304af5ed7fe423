#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace nm {

// What a race came to. Each mode fills in what it measures. Times are seconds.
struct RaceFigures {
    int goldCollected = 0;
    int diamondCollected = 0;
    float timeHighSpeed = 0;
    float distance = 0;  // kilometres
    float timeRemain = 0;
    float timePlay = 0;
    float point = 0;
    float reward = 0;  // the gold that an Endless run earned by its distance
};

// One racer's line in the result of an Event or Dual race.
struct PlayerResultStats {
    int index = 0;  // the place, 1 or 2
    std::string name;
    float timeRace = 0;
    Sprite flag;
};

}  // namespace nm
