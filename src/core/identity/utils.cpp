/*
 * Draws random names from a JSON list that is loaded on first use and then kept.
 */
#include "core/identity/utils.h"

#include "core/ui/helpers.h"
#include "engine/base/json.h"

namespace nm::Utils {
namespace {

const std::vector<std::string>& namesList() {
    static const auto names = Json::Load("TextsFake/NamesList.json")["names"].AsList<std::string>();
    return names;
}

}  // namespace

std::string GetRandomName() {
    return namesList().empty() ? "" : Helpers::PickRandom(namesList());
}

std::vector<std::string> GetRandomNames(int nbNames) {
    // Checked here because PickRandom would quietly return fewer names. A negative count passes,
    // and gives an empty list.
    if (nbNames > std::ssize(namesList()))
        throw std::out_of_range{"Asking for more random names than there actually are!"};
    return Helpers::PickRandom(namesList(), nbNames);
}

}  // namespace nm::Utils
