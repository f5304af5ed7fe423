#pragma once

#include <string>
#include <vector>

// Made-up names for rivals, from assets/TextsFake/NamesList.json.
namespace nm::Utils {

// Empty if the list is.
std::string GetRandomName();
// All different. Throws std::out_of_range if there are not that many.
std::vector<std::string> GetRandomNames(int nbNames);

}  // namespace nm::Utils
