#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/levels/helper_csv.h"
#include "core/data/levels/level_rows.h"

namespace nm {

// How the reading of a table ended. The rows before a bad one are always kept.
struct TableResult {
    enum class End { Complete, ShortRow, Malformed };  // ShortRow: fewer fields than the row's own counts need

    End end = End::Complete;
    std::string error;  // for Malformed: the line and what is wrong with it
};

// The nine tables that place traffic, pickups and letters. docs/content.md gives their columns.
class LevelTables {
public:
    static constexpr int LaneCount = 4;
    using Trap = std::array<int, LaneCount>;  // 1 where a car stands; lane 0 is the rightmost

    std::vector<LevelData> levelDatas;
    std::map<int, std::vector<LevelDataEndless>> levelEndlessDatas;       // by difficulty
    std::map<int, std::vector<ChallengePartData>> challengePartDataList;  // by difficulty
    std::vector<ChallengeLevelData> challengeLevelDatas;
    std::vector<SpecialLevelData> specialLevelDatasList;
    std::vector<EventLevelData> eventLevelDatas;
    std::vector<DualLevelData> dualLevelDatas;
    std::vector<std::string> wordDataList;

    int totalLevelMission() const { return static_cast<int>(levelDatas.size()); }
    int totalLevelChallenge() const { return static_cast<int>(challengeLevelDatas.size()); }
    int totalLevelEvent() const { return static_cast<int>(eventLevelDatas.size()); }
    int totalLevelDual() const { return static_cast<int>(dualLevelDatas.size()); }
    int totalTraps() const { return trapData.height() - 1; }

    // Throws std::out_of_range for a line that the trap table lacks, or if the table is narrower than the road.
    Trap GetTrapByIndex(int index) const;

    // The top left corner of the trap grid as text: a "|" after each cell, a line feed after each row.
    std::string DebugOutputGrid(int rows, int columns) const;

    // Each replaces one table with the rows of a CSV text.
    TableResult ReadMissions(std::string_view text);
    TableResult ReadTraps(std::string_view text);
    TableResult ReadEndlessParts(std::string_view text);
    TableResult ReadChallengeParts(std::string_view text);
    TableResult ReadChallenges(std::string_view text);
    TableResult ReadSpecials(std::string_view text);
    TableResult ReadEvents(std::string_view text);
    TableResult ReadDuals(std::string_view text);
    TableResult ReadWords(std::string_view text);

private:
    int TrapMark(int column, int line) const;

    HelperCSV::Grid trapData;
};

}  // namespace nm
