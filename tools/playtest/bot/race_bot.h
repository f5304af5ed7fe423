#pragma once

#include <set>

#include "engine/platform/input.h"
#include "playtest/bot/line_planner.h"

namespace nm {

class Playtest;

// Drives whatever race is on, with nothing but a player's keys, taps and tilt, and answers its talks and tutorials.
// Call Act before each frame. It lets go of everything when it is destroyed.
class RaceBot {
public:
    RaceBot() = default;
    RaceBot(const RaceBot&) = delete;
    ~RaceBot();

    // It keeps its foot down and aims at the traffic: the only way out of an Endless run.
    bool reckless = false;

    void Act();

private:
    void Drive(const GameRaceController& race);
    void Answer(const GameRaceController& race);
    void Steer(float direction);
    // The side of a car that can be rammed right now, -1 or 1; else 0.
    float SideToSwipe() const;
    float NearestCarX() const;
    bool WantsNitro(const GameRaceController& race) const;
    void Hold(Key key, bool down);
    void LetGo();

    RoadSight sight;
    LinePlanner planner;
    LinePlanner::Line line{};
    std::set<Key> held;
    bool tilting = false;
    int frame = 0;
};

// A race is being loaded or run, and neither its result nor its fail or pause screen is up.
bool IsRaceOn();
// Drives until the race is no longer on, or for that long at most. With no limit, an Endless run is ended by a crash
// after some minutes.
void Drive(Playtest& playtest, std::optional<float> seconds = std::nullopt);
// Waits for the clock of the race that is being launched to start. Fails if it does not.
void AwaitGo(Playtest& playtest);

}  // namespace nm
