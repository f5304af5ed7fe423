/*
 * Starts the whole game on the fixture's engine and drives it with playtest scripts. `Launch` has
 * to come before `Play`, which uses the playtest made there. `Play` first puts the text of
 * included scenarios in place of the lines that name them, then runs the result as one script.
 */
#include "support/game_test.h"

#include <sstream>

#include "app/game.h"
#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "playtest/commands.h"

namespace nm {
namespace {

constexpr std::string_view IncludeLine = "#! include ";

std::string WithIncludes(const std::string& script) {
    std::string whole;
    std::istringstream lines{script};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(IncludeLine)) {
            whole += line + '\n';
            continue;
        }
        const std::string path = "scenarios/" + line.substr(IncludeLine.size());
        const std::optional<std::string> included = Files::Read(TestFile(path));
        if (!included) throw PlaytestFailure{"there is no " + path};
        whole += WithIncludes(*included);
    }
    return whole;
}

}  // namespace

void GameTest::Launch(const std::optional<std::string>& services) {
    Restart();
    // The services file and the preference go in after the restart and before `StartGame`, so that
    // the game starts with them there.
    if (services) Files::WriteAtomically(folder.path() + "/services.json", *services);
    if (graphicsLevel) Preferences::SetInt("GraphicManager", *graphicsLevel);
    StartGame();
    // A logged error does not end a script here, but it still fails the test at the end unless
    // `TakeErrors` has taken it.
    playtest.emplace(*engine).failsOnErrors = false;
    AddAllCommands(*playtest);
}

void GameTest::LaunchToHome(const std::string& services) {
    Launch(services);
    Play("#! include returning_player.inc");
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines{WithIncludes(script)};
    if (!playtest->RunScript(lines, "script")) throw PlaytestFailure{"a line of this did not hold:\n" + script};
}

}  // namespace nm
