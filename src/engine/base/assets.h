#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nm {

// A shipped file is missing or wrong. The message is one line that names the file and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files shipped with the game, by their names under assets/ ("data/cars.json").
namespace Assets {

std::string Path(std::string_view name);
bool Exists(std::string_view name);
// Throws AssetError.
std::string Read(std::string_view name);
// The file names in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Assets
}  // namespace nm
