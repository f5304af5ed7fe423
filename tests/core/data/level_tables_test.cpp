/*
 * Feeds short CSV texts to the level tables and compares the rows they produce. The tests go from
 * splitting one line, through the column order of each table, to rows that end the reading early
 * and the order of lanes in a trap. Rows are of varying length: they announce how many entries
 * follow, and the reader depends on those counts.
 */
#include "core/data/levels/level_tables.h"

#include <gmock/gmock.h>

namespace nm {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using End = TableResult::End;

TEST(HelperCSV, SplitsALineIntoFields) {
    // The splitter has habits that callers meet: a last empty field is dropped, yet a carriage
    // return leaves one. Outer quotes go, but doubled quotes inside stay doubled, and a quote that
    // is never closed does not protect the comma.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"a\r", {"a", ""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("say ""hi""",z)", {R"(say ""hi"")", "z"}},
        {R"("")", {R"("")"}},
        {R"("open,z)", {R"("open)", "z"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(HelperCSV::SplitCsvLine(line), fields) << line;
}

TEST(LevelTables, ReadsEachTablesColumns) {
    LevelTables tables;
    // A byte order mark, spaces, a plus sign and a carriage return are all accepted. The name
    // comes from the row's place, not its first column, so 7 becomes "1". A trap is written as
    // index, spec, position.
    tables.ReadMissions(
        "\xEF\xBB\xBF"
        "7, +900 ,45,1,3,0,250\r\n8,100,30,0");
    EXPECT_THAT(tables.levelDatas.at(0),
                FieldsAre("1", 0, 900, 1, 45, 0, ElementsAre(FieldsAre(3, 250, "0")), ElementsAre()));
    EXPECT_EQ(tables.levelDatas.at(1).name, "2");

    // After the length come three counts, one each for traps, items and letters, and then the
    // entries in that order.
    tables.ReadEndlessParts("2,100,1,1,1,5,91000,30,7,4,40,3,50");
    EXPECT_THAT(tables.levelEndlessDatas.at(2),
                ElementsAre(FieldsAre(2, 100, 1, 1, 1, ElementsAre(FieldsAre(5, 30, "91000")),
                                      ElementsAre(FieldsAre(7, 40, 4)), ElementsAre(FieldsAre(50, 3)))));
    // Here the item count comes before the trap count, the reverse of the order in the struct.
    tables.ReadSpecials("10,25,1,0,2,3,60");
    EXPECT_THAT(tables.specialLevelDatasList,
                ElementsAre(FieldsAre(10, 25, 0, 1, ElementsAre(), ElementsAre(FieldsAre(2, 60, 3)))));

    tables.ReadChallenges("x,3,60,25,2,1,4");
    const ChallengeLevelData& challenge = tables.challengeLevelDatas.at(0);
    EXPECT_THAT(std::tie(challenge.challengeType, challenge.maxTime, challenge.point, challenge.partList),
                FieldsAre(ChallengeType::Points, 60, 25, ElementsAre(1, 4)));
    tables.ReadEvents("x,200,2,80,1,4");
    const EventLevelData& event = tables.eventLevelDatas.at(0);
    EXPECT_THAT(std::tie(event.length, event.aiscaleSpeed, event.partList), FieldsAre(200, 80, ElementsAre(1, 4)));
    tables.ReadWords(" A B C\nGO");
    EXPECT_THAT(tables.wordDataList, ElementsAre("ABC", "GO"));
}

TEST(LevelTables, ABadRowEndsTheTableAndKeepsTheRowsBeforeIt) {
    // A count larger than the fields that follow is a short row, even at two billion. Text, a
    // negative count, a number too large for an int and an empty line are malformed.
    const std::pair<std::string, End> cases[] = {
        {"2,900,45,2,3,0,250", End::ShortRow}, {"2,900,45,2000000000", End::ShortRow}, {"2,900,fast,0", End::Malformed},
        {"2,900,45,-1", End::Malformed},       {"2,99999999999,45,0", End::Malformed}, {"", End::Malformed},
    };
    for (const auto& [row, end] : cases) {
        LevelTables tables;
        const TableResult result = tables.ReadMissions("1,100,30,0\n" + row + "\n3,100,30,0");
        EXPECT_EQ(result.end, end) << row;
        // Only a malformed row carries a message with its line; a short row ends the table without
        // one.
        EXPECT_EQ(result.error.starts_with("line 2: "), end == End::Malformed) << row;
        EXPECT_EQ(tables.totalLevelMission(), 1) << row;
    }
}

TEST(LevelTables, TrapLanesCountFromTheRight) {
    LevelTables tables;
    // Any text marks a lane, even "0". The columns run from left to right, so an x in the first
    // one lands at index 3.
    tables.ReadTraps("a,x,,,\r\nb,,x,,0\n");
    EXPECT_THAT(tables.GetTrapByIndex(0), ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(tables.GetTrapByIndex(1), ElementsAre(1, 0, 1, 0));
    // One index past the last row still gives an empty trap; the next one throws.
    EXPECT_THAT(tables.GetTrapByIndex(2), ElementsAre(0, 0, 0, 0));
    EXPECT_THROW(tables.GetTrapByIndex(3), std::out_of_range);

    // Digits are also read from the right: lane 0 takes the 4 and lane 3 the 1. With no spec the
    // type is Random.
    const TrapDetail trap{.trapSpec = "01234"};
    EXPECT_EQ(trap.TypeInLane(0), BotType::Turn);
    EXPECT_EQ(trap.TypeInLane(3), BotType::A);
    EXPECT_EQ(TrapDetail{}.TypeInLane(3), BotType::Random);
}

}  // namespace
}  // namespace nm
