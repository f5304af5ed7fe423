#pragma once

#include <string>

#include "core/data/game_enums.h"
#include "core/data/rules/unlocks.h"

namespace nm {

class DataManagerBase;
struct GameConfig;
struct PlayerModel;

// A mode that opens at a player level, and how the player is told.
struct ModeUnlock {
    ModeOption mode;
    TutorialID announced;
    const char* toast;  // on the mode panel, which also sets the flag
    const char* name;   // in the popup after a race
    int picture;        // likewise
};

// Null if the player has heard of all that are open.
const ModeUnlock* FirstUnannouncedMode(const DataManagerBase& data);
// The player level that opens two-way traffic in the mode.
int LevelOfTwoWay(const GameConfig& config, ModeOption mode);
bool IsTwoWayUnlocked(const GameConfig& config, const PlayerModel& player, ModeOption mode);

// "Reach level 6 to unlock".
std::string ReachLevelText(int level);

}  // namespace nm
