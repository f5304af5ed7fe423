#pragma once

#include <string>
#include <vector>

namespace nm {

class LevelTables;
struct Catalogues;
struct GameConfig;

// What a race would trip over in the level tables: a reference that leads nowhere, a trap with no way through, a
// table that disagrees with its catalogue. One line for each; none when all is well.
std::vector<std::string> CheckLevelTables(const LevelTables& tables, const Catalogues& catalogues,
                                          const GameConfig& config);

}  // namespace nm
