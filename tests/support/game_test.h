#pragma once

#include "core/data/data_manager.h"
#include "flow/route_controller.h"
#include "playtest/playtest.h"
#include "support/engine_test.h"
#include "support/events.h"

namespace nm {

// A test on the whole game, for what a playtest script alone cannot arrange or see.
class GameTest : public EngineTest {
protected:
    // Quits the game if it runs, and starts it on the same data folder with that as its services.json, or with the
    // folder as it is.
    void Launch(const std::optional<std::string>& services = "{}");
    // Launches as tests/scenarios/returning_player.inc does.
    void LaunchToHome(const std::string& services = "{}");

    // Runs playtest commands, one a line, and the lines of the scenarios that a `#! include PATH` line names, as
    // tests/support/run_scenario.sh does. The first that does not hold ends the test.
    void Play(const std::string& script);

    static DataManager& data() { return TheData(); }
    static RouteController& route() { return TheRoute(); }

    std::optional<Playtest> playtest;
    // The graphics level that the next launch starts at, as if the player had chosen it in an earlier run; none for
    // the game's own choice.
    std::optional<int> graphicsLevel;
};

}  // namespace nm
