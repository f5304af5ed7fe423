#pragma once

#include <string>
#include <vector>

namespace nm {

struct Catalogues;
struct PlayerModel;

// Takes a record as it was read from a file, which may be old, damaged or edited. Gives the catalogues its states, and
// brings into range whatever the game indexes or counts with, in both.
void RestoreAndRepair(PlayerModel& player, Catalogues& catalogues, const std::vector<std::string>& words);

}  // namespace nm
