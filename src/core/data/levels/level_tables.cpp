/*
 * Parses the CSV text of the level tables into typed records. ReadTable drives every table but the
 * trap grid: it clears the table, wraps each line in a Row, lets a reader function take the fields
 * from left to right and files the record through Add. Bad input is thrown as ShortRow or
 * MalformedRow, which ends the table there and becomes a TableResult. The trap table stays a grid
 * of cells and is mirrored when it is queried, not when it is read.
 */
#include "core/data/levels/level_tables.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace nm {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct MalformedRow : std::runtime_error {
    using runtime_error::runtime_error;
};
// Kept apart from MalformedRow so that ReadTable can report too few fields as an end of its own
// kind.
struct ShortRow : std::exception {};

// The fields of one line, taken from left to right.
class Row {
public:
    // The fields are views into the table's text, so a Row is good only while that text lives. The
    // trim drops the carriage return of a CRLF line, which would otherwise become one more field.
    Row(std::string_view line, int index)
        : fields(HelperCSV::SplitCsvLine(HelperCSV::Trim(line, "\r"))), index_(index) {}

    int index() const { return index_; }
    void Skip() { ++column; }

    // Moves past the field, so in Int and Count `column` already is the field's number counted
    // from 1.
    std::string_view Text() {
        if (column >= std::ssize(fields)) throw MalformedRow(fmt::format("column {} is missing", column + 1));
        return fields[column++];
    }

    int Int() {
        const std::string_view field = Text();
        std::string_view digits = HelperCSV::Trim(field, " \t\v\f");
        // from_chars takes a minus but no plus. One plus is dropped here; "+-5" keeps its plus and
        // is refused.
        if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
        int value = 0;
        const char* end = digits.data() + digits.size();
        const std::from_chars_result parsed = std::from_chars(digits.data(), end, value);
        // The end check refuses "12a", where parsing stops after 12; an empty field or a number
        // too large for int sets ec.
        if (parsed.ec != std::errc() || parsed.ptr != end)
            throw MalformedRow(fmt::format("column {} is not a whole number: \"{}\"", column, field));
        return value;
    }

    int Count() {
        const int count = Int();
        if (count < 0) throw MalformedRow(fmt::format("column {} is a negative count", column));
        return count;
    }

    // Call it after the counts and before the lists. A trap or an item takes 3 fields, a letter
    // place 2: a mission with 2 traps has read 4 columns and needs 4 + 6 = 10 fields. The 64-bit
    // sums hold even where three times a count would overflow an int.
    void RequireRoomFor(std::int64_t traps, std::int64_t items = 0, std::int64_t words = 0) const {
        if (column + 3 * traps + 3 * items + 2 * words > std::ssize(fields)) throw ShortRow();
    }

    template <class Value>
    std::vector<Value> List(int count, Value (Row::*read)()) {
        std::vector<Value> values;
        for (int i = 0; i < count; ++i) values.push_back((this->*read)());
        return values;
    }

    TrapDetail Trap() {
        TrapDetail trap;
        trap.trapIndex = Int();
        trap.trapSpec = Text();
        trap.trapPosition = Int();
        return trap;
    }

    ItemDetail Item() {
        ItemDetail item;
        item.itemType = Int();
        item.itemLane = Int();
        item.itemPosition = Int();
        return item;
    }

    WordItemDetail LetterPlace() {
        WordItemDetail place;
        place.itemLane = Int();
        place.itemPosition = Int();
        return place;
    }

private:
    std::vector<std::string_view> fields;
    int index_;
    int column = 0;
};

// Starts a level that is known by its line; the first column is only a label for the author.
template <class Level>
Level NumberedLevel(Row& row) {
    Level level;
    level.index = row.index();
    level.name = std::to_string(row.index() + 1);
    row.Skip();
    return level;
}

LevelData ReadMission(Row& row) {
    auto level = NumberedLevel<LevelData>(row);
    level.length = row.Int();
    level.maxTime = row.Int();
    level.trapCount = row.Count();
    row.RequireRoomFor(level.trapCount);
    level.trapDetail = row.List(level.trapCount, &Row::Trap);
    return level;
}

LevelDataEndless ReadEndlessPart(Row& row) {
    LevelDataEndless part;
    part.difficulty = row.Int();
    part.length = row.Int();
    // The counts stand as items, letters, traps, but the lists follow as traps, items, letters.
    part.itemCount = row.Count();
    part.wordPosCount = row.Count();
    part.trapCount = row.Count();
    row.RequireRoomFor(part.trapCount, part.itemCount, part.wordPosCount);
    part.trapDetail = row.List(part.trapCount, &Row::Trap);
    part.ItemDetail = row.List(part.itemCount, &Row::Item);
    part.wordPosDetail = row.List(part.wordPosCount, &Row::LetterPlace);
    return part;
}

ChallengePartData ReadChallengePart(Row& row) {
    ChallengePartData part;
    part.difficulty = row.Int();
    part.length = row.Int();
    part.trapCount = row.Count();
    row.RequireRoomFor(part.trapCount);
    part.trapDetail = row.List(part.trapCount, &Row::Trap);
    return part;
}

ChallengeLevelData ReadChallenge(Row& row) {
    auto level = NumberedLevel<ChallengeLevelData>(row);
    // The table counts the types from 1: a 1 is HighRisk, a 3 is Points.
    level.challengeType = static_cast<ChallengeType>(row.Count() - 1);
    level.maxTime = row.Int();
    level.point = row.Int();
    level.totalPart = row.Count();
    level.partList = row.List(level.totalPart, &Row::Int);
    return level;
}

SpecialLevelData ReadSpecial(Row& row) {
    SpecialLevelData level;
    // Taken from the row itself, not from its line as in the numbered levels.
    level.index = row.Int();
    level.timePlay = row.Int();
    level.itemCount = row.Count();
    level.trapCount = row.Count();
    row.RequireRoomFor(level.trapCount, level.itemCount);
    level.trapDetail = row.List(level.trapCount, &Row::Trap);
    level.ItemDetail = row.List(level.itemCount, &Row::Item);
    return level;
}

EventLevelData ReadEvent(Row& row) {
    auto level = NumberedLevel<EventLevelData>(row);
    level.length = row.Int();
    level.totalPart = row.Count();
    level.aiscaleSpeed = row.Int();
    level.partList = row.List(level.totalPart, &Row::Int);
    return level;
}

DualLevelData ReadDual(Row& row) {
    auto level = NumberedLevel<DualLevelData>(row);
    level.length = row.Int();
    level.totalPart = row.Count();
    level.partList = row.List(level.totalPart, &Row::Int);
    return level;
}

std::string ReadWord(Row& row) {
    std::string word(row.Text());
    std::erase(word, ' ');
    return word;
}

template <class Record>
void Add(std::vector<Record>& table, Record record) {
    table.push_back(std::move(record));
}

template <class Record>
void Add(std::map<int, std::vector<Record>>& table, Record record) {
    // Rows of one difficulty gather under its key in the order of the table.
    table[record.difficulty].push_back(std::move(record));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

template <class Table, class Record>
TableResult ReadTable(std::string_view text, Table& table, Record (*read)(Row&)) {
    table.clear();
    int index = 0;
    try {
        for (const std::string_view line : HelperCSV::SplitCsvToLines(WithoutByteOrderMark(text))) {
            // The index is raised before the row is read: the Row gets a number from 0, while the
            // catch below names the line counting from 1. A row that fails adds nothing, as Add
            // runs only after the reader returns.
            Row row(line, index++);
            Add(table, read(row));
        }
    } catch (const ShortRow&) {
        return {TableResult::End::ShortRow, {}};
    } catch (const MalformedRow& error) {
        return {TableResult::End::Malformed, fmt::format("line {}: {}", index, error.what())};
    }
    return {};
}

}  // namespace

TableResult LevelTables::ReadMissions(std::string_view text) {
    return ReadTable(text, levelDatas, ReadMission);
}
TableResult LevelTables::ReadEndlessParts(std::string_view text) {
    return ReadTable(text, levelEndlessDatas, ReadEndlessPart);
}
TableResult LevelTables::ReadChallengeParts(std::string_view text) {
    return ReadTable(text, challengePartDataList, ReadChallengePart);
}
TableResult LevelTables::ReadChallenges(std::string_view text) {
    return ReadTable(text, challengeLevelDatas, ReadChallenge);
}
TableResult LevelTables::ReadSpecials(std::string_view text) {
    return ReadTable(text, specialLevelDatasList, ReadSpecial);
}
TableResult LevelTables::ReadEvents(std::string_view text) {
    return ReadTable(text, eventLevelDatas, ReadEvent);
}
TableResult LevelTables::ReadDuals(std::string_view text) {
    return ReadTable(text, dualLevelDatas, ReadDual);
}
TableResult LevelTables::ReadWords(std::string_view text) {
    return ReadTable(text, wordDataList, ReadWord);
}

TableResult LevelTables::ReadTraps(std::string_view text) {
    // The grid copies its cells, so the text may go afterwards. Lines of uneven length are
    // accepted, as Cell gives an empty view for what a line lacks.
    trapData = HelperCSV::SplitCsvGrid(WithoutByteOrderMark(text));
    return {};
}

// The text shows the road as the driver sees it, but lanes count from the right: all columns after the label are
// mirrored.
int LevelTables::TrapMark(int column, int line) const {
    // The grid is one field wider than its widest line, so for a label and four lanes this is 5.
    // Column 1 then reads text column 4, the rightmost, and column 4 reads text column 1.
    const int columns = trapData.width() - 1;
    if (column >= columns || line < 0 || line >= totalTraps())
        throw std::out_of_range(fmt::format("the trap table has no column {} in line {}", column, line));
    // Any text marks the cell, even a "0"; only an empty cell gives 0.
    return trapData.Cell(column == 0 ? 0 : columns - column, line).empty() ? 0 : 1;
}

LevelTables::Trap LevelTables::GetTrapByIndex(int index) const {
    Trap trap{};
    // Column 0 is the label, so lane 0 is column 1. A table with fewer than five columns throws
    // here.
    for (int lane = 0; lane < LaneCount; ++lane) trap[lane] = TrapMark(lane + 1, index);
    return trap;
}

std::string LevelTables::DebugOutputGrid(int rows, int columns) const {
    std::string text;
    for (int line = 0; line < rows; ++line) {
        // Lanes come out from right to left after the label, and asking for more than the table
        // has throws.
        for (int column = 0; column < columns; ++column) text += fmt::format("{}|", TrapMark(column, line));
        text += '\n';
    }
    return text;
}

}  // namespace nm
