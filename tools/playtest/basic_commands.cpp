/*
 * Registers the everyday playtest commands, from waiting and screenshots to checks of named values
 * and switches for the application's surroundings. AddBasicCommands is the way in. The callbacks
 * keep a reference to the playtest, which must outlive them. A command reports failure by throwing
 * PlaytestFailure.
 */
#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "playtest/commands.h"

namespace nm {
namespace {

// Numbers compare as numbers, anything else as text.
bool Holds(const std::string& actual, const std::string& relation, const std::string& expected) {
    // Both sides have to be numbers for that: 10 is greater than 9, but as text "10" comes before
    // "9".
    const auto left = ParseNumber(actual);
    const auto right = ParseNumber(expected);
    const std::partial_ordering order = left && right ? *left <=> *right : actual <=> expected;
    if (relation == "==") return order == 0;
    if (relation == "!=") return order != 0;
    if (relation == "<") return order < 0;
    if (relation == ">") return order > 0;
    if (relation == "<=") return order <= 0;
    if (relation == ">=") return order >= 0;
    throw PlaytestFailure{"expected one of == != < > <= >=, not " + relation};
}

void Shot(Engine& engine, const std::string& path) {
    // An error comes back as a value here and is turned into the exception that fails the
    // playtest.
    if (const auto error = Files::WriteAtomically(path, engine.Screenshot().EncodePng())) {
        throw PlaytestFailure{fmt::format("cannot write {}: {}", path, error.message())};
    }
}

void AddSurroundingsCommands(Playtest& playtest) {
    const auto addSwitch = [&playtest](const std::string& name, void (*set)(bool), bool value) {
        // The setter and its value are copied, because addSwitch has returned long before the
        // command runs.
        playtest.AddCommand(name, [&playtest, set, value](const Arguments&) {
            set(value);
            // One frame, so that the game meets the change before the next command.
            playtest.Step();
        });
    };
    addSwitch("background", Application::SetInBackground, true);
    addSwitch("foreground", Application::SetInBackground, false);
    addSwitch("offline", Application::SetReachable, false);
    addSwitch("online", Application::SetReachable, true);
    playtest.AddCommand("clock +HOURS", [&](const Arguments& args) {
        Time::ShiftWallClock(TimeSpan::FromHours(args.Number(0)));
        playtest.Step();
    });
}

}  // namespace

void AddBasicCommands(Playtest& playtest) {
    playtest.AddCommand("wait S", [&](const Arguments& args) { playtest.Wait(args.Number(0)); });
    playtest.AddCommand("shot FILE.png", [&](const Arguments& args) { Shot(playtest.engine, args.Word(0)); });
    playtest.AddCommand("draw on|off", [&](const Arguments& args) {
        // Checked first, since the comparison below would take any other word for off.
        if (args.Word(0) != "on" && args.Word(0) != "off") throw PlaytestFailure{"draw is on or off"};
        playtest.drawsEveryFrame = args.Word(0) == "on";
    });
    playtest.AddCommand("print NAME", [&](const Arguments& args) {
        fmt::print("{}={}\n", args.Word(0), playtest.Value(args.Word(0)));
    });
    playtest.AddCommand("expect NAME OP VALUE...", [&](const Arguments& args) {
        const std::string actual = playtest.Value(args.Word(0));
        // Everything from the third word on is the expected value, so it may contain spaces.
        if (!Holds(actual, args.Word(1), args.Rest(2))) throw PlaytestFailure{args.Word(0) + " is " + actual};
    });
    playtest.AddCommand("errors allow|forbid", [&](const Arguments& args) {
        if (args.Word(0) != "allow" && args.Word(0) != "forbid")
            throw PlaytestFailure{"errors are allowed or forbidden"};
        playtest.AllowErrors(args.Word(0) == "allow");
    });
    // Padded to 16 hex digits, so that printed digests have the same length.
    playtest.AddValue("digest", [&] { return fmt::format("{:016x}", playtest.engine.Digest()); });
    AddSurroundingsCommands(playtest);
}

}  // namespace nm
