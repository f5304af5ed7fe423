#pragma once

#include <string>
#include <string_view>

namespace nm {

struct PlayerModel;

// The bytes of a save file.
std::string EncodeSave(const PlayerModel& player);

// Members are matched by name: unknown ones are skipped, missing and null ones keep their defaults. Values come back
// as stored, unrepaired. Throws nrbf::FormatError for anything but a whole player record.
PlayerModel DecodeSave(std::string_view bytes);

}  // namespace nm
