#pragma once

#include <string>

#include "core/data/game_enums.h"

namespace nm {

// A mode that opens at a player level, and how the player is told.
struct ModeUnlock {
    ModeOption mode;
    TutorialID announced;
    const char* toast;  // on the mode panel, which also sets the flag
    const char* name;   // in the popup after a race
    int picture;        // likewise
};

// The player level that opens the mode.
int LevelOfMode(ModeOption mode);
bool IsModeUnlocked(ModeOption mode);
// Null if the player has heard of all that are open.
const ModeUnlock* FirstUnannouncedMode();
// The player level that opens two-way traffic in the mode.
int LevelOfTwoWay(ModeOption mode);
bool IsTwoWayUnlocked(ModeOption mode);

// "Reach level 6 to unlock".
std::string ReachLevelText(int level);

}  // namespace nm
