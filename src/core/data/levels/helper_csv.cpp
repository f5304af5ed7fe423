/*
 * Cuts CSV text into lines, lines into fields and, for the grid, fields into cells that own their
 * text. Lines are cut at each line feed before quotes are looked at, so a quoted field cannot span
 * two lines. The line and field splitters and Trim return views into the caller's text, which must
 * outlive them; the grid copies its fields and turns doubled quotes into single ones.
 */
#include "core/data/levels/helper_csv.h"

#include <algorithm>

namespace nm {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

// Where the quoted field at the start of `text` closes, if it does and is not empty.
std::size_t FindClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return NotFound;
    // If no lone quote comes, the first half of the last doubled one closes the field.
    std::size_t closing = NotFound;
    // In "a""b",c the quote at 2 is followed by another, so the search goes on from 4 and stops at
    // 5, where a comma follows.
    for (std::size_t at = text.find('"', 1); at != NotFound; at = text.find('"', at + 2)) {
        if (at > 1) closing = at;
        if (!text.substr(at + 1).starts_with('"')) break;
    }
    return closing;
}

std::string UndoubleQuotes(std::string_view field) {
    std::string text;
    for (std::size_t at = 0; at < field.size(); ++at) {
        text += field[at];
        if (field.substr(at).starts_with("\"\"")) ++at;
    }
    return text;
}

}  // namespace

std::string_view HelperCSV::Grid::Cell(int field, int line) const {
    if (line < 0 || line >= std::ssize(lines) || field < 0 || field >= std::ssize(lines[line])) return {};
    return lines[line][field];
}

std::vector<std::string_view> HelperCSV::SplitCsvToLines(std::string_view csvText) {
    std::vector<std::string_view> lines;
    for (std::size_t end = csvText.find('\n'); end != NotFound; end = csvText.find('\n')) {
        lines.push_back(csvText.substr(0, end));
        csvText.remove_prefix(end + 1);
    }
    lines.push_back(csvText);
    return lines;
}

std::vector<std::string_view> HelperCSV::SplitCsvLine(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        if (line.front() == '\r' || line.front() == '\n') {
            fields.emplace_back();
            line.remove_prefix(1);
            continue;
        }
        if (const std::size_t closing = FindClosingQuote(line); closing != NotFound) {
            fields.push_back(line.substr(1, closing - 1));
            line.remove_prefix(closing + 1);
        } else {
            // An empty field takes nothing here, but then a comma is in front and the step below
            // removes it, so the loop always moves on.
            fields.push_back(line.substr(0, line.find_first_of(",\r\n")));
            line.remove_prefix(fields.back().size());
        }
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    return fields;
}

HelperCSV::Grid HelperCSV::SplitCsvGrid(std::string_view csvText) {
    Grid grid;
    for (const std::string_view line : SplitCsvToLines(csvText)) {
        // Trimmed for the count only: the split below can add an empty cell for a carriage return,
        // which Cell reads the same as a missing one.
        const int fieldCount = static_cast<int>(SplitCsvLine(Trim(line, "\r")).size());
        grid.width_ = std::max(grid.width_, fieldCount + 1);
        std::vector<std::string>& cells = grid.lines.emplace_back();
        for (const std::string_view field : SplitCsvLine(line)) cells.push_back(UndoubleQuotes(field));
    }
    return grid;
}

std::string_view HelperCSV::Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == NotFound) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

}  // namespace nm
