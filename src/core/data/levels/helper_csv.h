#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nm {

// Splits the text of a level table. The views that it returns point into the text that it was given.
struct HelperCSV {
    // Cells by field and line. It is one field wider than the widest line and one line longer than the text.
    class Grid {
    public:
        int width() const { return width_; }
        int height() const { return static_cast<int>(lines.size()) + 1; }
        std::string_view Cell(int field, int line) const;  // empty where the text has nothing

    private:
        friend HelperCSV;
        int width_ = 1;
        std::vector<std::vector<std::string>> lines;
    };

    // Empty lines are kept, also the one after a final line feed.
    static std::vector<std::string_view> SplitCsvToLines(std::string_view csvText);

    // A quoted field loses its quotes but keeps doubled ones. A final comma starts no field.
    static std::vector<std::string_view> SplitCsvLine(std::string_view line);

    // Doubled quotes become single ones.
    static Grid SplitCsvGrid(std::string_view csvText);

    static std::string_view Trim(std::string_view text, std::string_view characters);
};

}  // namespace nm
