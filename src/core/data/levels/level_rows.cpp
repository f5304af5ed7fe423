/*
 * Turns the compact text of level rows into a car type per lane and a glyph per letter, with a
 * fallback for what is out of range.
 */
#include "core/data/levels/level_rows.h"

namespace nm {

BotType TrapDetail::TypeInLane(int lane) const {
    constexpr int CharacterOfLaneZero = 4;
    // In "01234" lane 0 reads the 4, Turn, and lane 3 the 1, A.
    const int character = CharacterOfLaneZero - lane;
    if (character < 1 || character >= std::ssize(trapSpec)) return BotType::Random;
    const auto type = static_cast<BotType>(trapSpec[character] - '0');
    return type >= BotType::A && type <= BotType::Turn ? type : BotType::Random;
}

std::string_view LetterDatas::GetLetterTexture(char letter) const {
    const int index = letter - baseValue;
    return index >= 0 && index < std::ssize(charSprites) ? charSprites.substr(index, 1) : std::string_view();
}

}  // namespace nm
