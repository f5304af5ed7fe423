#include "support/game_test.h"

#include <sstream>

#include "app/game.h"
#include "engine/base/files.h"
#include "playtest/commands.h"

namespace nm {

void GameTest::Launch(const std::optional<std::string>& services) {
    Restart();
    if (services) Files::WriteAtomically(folder.path() + "/services.json", *services);
    StartGame();
    playtest.emplace(*engine).failsOnErrors = false;
    AddAllCommands(*playtest);
}

void GameTest::LaunchToHome(const std::string& services) {
    Launch(services);
    Play(Files::Read(TestFile("scenarios/returning_player.inc")).value());
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines{script};
    if (!playtest->RunScript(lines, "script")) throw PlaytestFailure{"a line of this did not hold:\n" + script};
}

}  // namespace nm
