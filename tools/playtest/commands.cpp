#include "playtest/commands.h"

namespace nm {

void AddAllCommands(Playtest& playtest) {
    AddBasicCommands(playtest);
    AddInputCommands(playtest);
}

}  // namespace nm
