/*
 * Hands one Playtest to nine registering functions in turn, one for each family of commands that a
 * script can use.
 */
#include "playtest/commands.h"

namespace nm {

void AddAllCommands(Playtest& playtest) {
    AddBasicCommands(playtest);
    AddSoundCommands(playtest);
    AddInputCommands(playtest);
    AddScreenCommands(playtest);
    AddPlayerCommands(playtest);
    AddFlowCommands(playtest);
    AddRaceCommands(playtest);
    AddWindowCommands(playtest);
    AddMonkeyCommands(playtest);
}

}  // namespace nm
