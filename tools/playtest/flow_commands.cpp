/*
 * Adds the commands that move through the game as a whole: settling, launching a chosen race and
 * playing a career. Race sets up the route and the player's data directly instead of tapping
 * through menus, then launches and waits for the clock. Bad arguments end in a PlaytestFailure,
 * but the settings made before the bad one stay as they are.
 */
#include "core/data/data_manager.h"
#include "core/data/enum_names.h"
#include "engine/base/format.h"
#include "flow/route_controller.h"
#include "flow/steps/race_launch.h"
#include "playtest/bot/race_bot.h"
#include "playtest/career/career.h"
#include "playtest/commands.h"
#include "playtest/screen_driver.h"
#include "playtest/way_home.h"

namespace nm {
namespace {

template <class Enum>
Enum Named(const std::string& name) {
    const auto value = EnumNamed<Enum>(name);
    // None is refused like an unknown name, although it is a value of the enum.
    if (!value || *value == Enum::None) throw PlaytestFailure{name + " is not a mode, map or theme that fits here"};
    return *value;
}

int Positive(const std::string& text) {
    // Text that is no number becomes 0, so it fails the same test as 0 and negative numbers.
    const int number = ParseInt(text).value_or(0);
    if (number < 1) throw PlaytestFailure{"expected a number from 1, not " + text};
    return number;
}

// Challenge, Dual and Event keep a level of their own in the player record. Other modes, but for
// Endless, share the mission index.
void SetLevel(DataManager& data, ModeOption mode, int level) {
    switch (mode) {
        case ModeOption::Challenge: return data.player.currentLevelChallenge.Set(level, Playtest::SetUpRight());
        case ModeOption::Dual: return data.player.currentLevelDual.Set(level, Playtest::SetUpRight());
        case ModeOption::Event:
            data.player.currentLevelEvent.Set(level, Playtest::SetUpRight());
            // The event's ladder is brought into line only after the new level is in place.
            return data.FollowEventLadder();
        case ModeOption::Endless: throw PlaytestFailure{"Endless has no levels"};
        default: return data.SetCurrentMissionIndex(level);
    }
}

void SetCar(DataManager& data, int id) {
    CarModel* car = data.carData.GetCar(id);
    if (!car) throw PlaytestFailure{"there is no car " + std::to_string(id)};
    data.SetCurrentCar(car);
    data.SetCurrentCarIndex(id);
}

void ApplyRaceOption(const std::string& option, DataManager& data, RouteController& route) {
    const auto parts = Split(option, '=');
    // The key is the first part and the value the last: "car=3" gives "car" and "3". If there is
    // only one part, it serves as both, so a bare "car" is refused by Positive as no number.
    const std::string& key = parts.front();
    const std::string& value = parts.back();
    if (key == "level") return SetLevel(data, route.raceSetup().currentMode, Positive(value));
    if (key == "car") return SetCar(data, Positive(value));
    if (key == "map") {
        route.SetMap(Named<MapOption>(value));
    } else if (key == "theme") {
        route.SetTheme(Named<ThemeOption>(value));
    } else if (key == "oneway" && (value == "0" || value == "1")) {
        route.SetOneWay(value == "1");
    } else {
        throw PlaytestFailure{"there is no option " + option};
    }
}

void Race(Playtest& playtest, const Arguments& args) {
    if (!IsAtRest("UIHome")) throw PlaytestFailure{"a race starts from the home screen"};
    DataManager& data = TheData();
    RouteController& route = TheRoute();
    // The mode comes before the options, because a level option looks at the current mode to know
    // which level to set.
    route.SetMode(Named<ModeOption>(args.Word(0)));
    if (!IsRaceMode(route.raceSetup().currentMode)) throw PlaytestFailure{args.Word(0) + " cannot be raced"};
    for (size_t i = 1; i < args.count(); ++i) ApplyRaceOption(args.Word(i), data, route);

    const bool isEvent = route.raceSetup().currentMode == ModeOption::Event;
    // An event is launched with the current car, so a car option has to be applied by now. Both
    // launches report a refusal as false, which must stop here, or AwaitGo would wait for a race
    // that was not started.
    if (!(isEvent ? route.launch().StartLevelEvent(data.CurrentCar()) : route.launch().StartLevel()))
        throw PlaytestFailure{"the race was refused"};
    AwaitGo(playtest);
}

}  // namespace

void AddFlowCommands(Playtest& playtest) {
    playtest.AddCommand("settle", [&](const Arguments&) { Settle(playtest); });
    playtest.AddCommand("race MODE [OPTION=VALUE...]", [&](const Arguments& args) { Race(playtest, args); });
    // Each command makes a new Career, so its count of tries starts at 0.
    playtest.AddCommand("career N",
                        [&](const Arguments& args) { Career(playtest).PlayThrough(Positive(args.Word(0))); });
}

}  // namespace nm
