/*
 * Gathers the sheets of every group into one list and lays pictures out in a grid.
 */
#include "shots/sheets.h"

#include "shots/car_sheets.h"

namespace nm {

Bitmap Tile(const std::vector<Bitmap>& pictures, int columns) {
    constexpr Color Background = Color::Hex(0x3A4166);
    const int count = static_cast<int>(pictures.size());
    const Size cell = pictures.at(0).size;
    // Rounds the rows up: 5 pictures in 2 columns need 3. The first picture sets the cell size,
    // and an empty list throws.
    Bitmap sheet{cell * Size{columns, (count + columns - 1) / columns}, Background};
    for (int i = 0; i < count; ++i) sheet.Blend(pictures[i], cell * Size{i % columns, i / columns});
    return sheet;
}

std::vector<Sheet> AllSheets() {
    std::vector<Sheet> sheets;
    AddCarSheets(sheets);
    AddKitSheets(sheets);
    AddRoadSheets(sheets);
    AddMetaSheets(sheets);
    AddServiceSheets(sheets);
    AddSoundSheets(sheets);
    return sheets;
}

}  // namespace nm
