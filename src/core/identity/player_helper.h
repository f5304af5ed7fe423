#pragma once

#include <string>
#include <vector>

#include "engine/scene/sequence.h"
#include "engine/ui/sprite.h"

// Country flags: those that ship with the game, and the player's own, which can be downloaded.
namespace nm::PlayerHelper {

const std::vector<std::string>& ShippedCountries();
Sprite ShippedFlag(const std::string& countryCode);

// Empty until it has been loaded.
const Sprite& playerFlag();

// From a language such as "ca" to a country such as "ES"; "US" for one that is not known.
std::string ToCountryCode(std::string_view language);

// Takes the flag of the device's language from a folder of the data folder, or else downloads it there from the
// service at `address`.
Sequence DoLoadPlayerFlag(std::string flagsFolderPath, std::string address);
Sequence DownloadAndSaveFlag(std::string countryCode, std::string flagsFolderPath, std::string address);

}  // namespace nm::PlayerHelper
