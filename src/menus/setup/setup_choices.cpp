/*
 * Turns the JSON of the race set-up into typed lists, with one helper for plain amounts and one
 * for options that have an unlock level and a bonus.
 */
#include "menus/setup/setup_choices.h"

#include "core/data/content/content_fields.h"

namespace nm {
namespace {

// The lower bound of 1 means that a bet or a number of opponents of 0 is not accepted.
std::vector<int> ReadAmounts(const Json& list) {
    std::vector<int> amounts;
    for (const Json& item : content::NonEmptyItems(list)) amounts.push_back(content::IntInRange(item, 1));
    return amounts;
}

// Every option from the first to `last` has an entry under its name.
template <class Option>
std::vector<SetupChoices::Choice<Option>> ReadChoices(const Json& entries, Option last) {
    std::vector<SetupChoices::Choice<Option>> choices;
    // Counting starts at 1, so the enum's value 0 is left out, and the values up to `last` must
    // have no gaps. An option added behind `last` is not read until Load names it as the new last
    // one.
    for (int value = 1; value <= static_cast<int>(last); ++value) {
        const auto option = static_cast<Option>(value);
        const Json entry = entries[NameOf(option)];
        choices.push_back({option, content::IntInRange(entry["level"], 0), entry.Get("bonus", 0.f)});
    }
    return choices;
}

}  // namespace

SetupChoices SetupChoices::Load() {
    const Json json = Json::Load("data/race_setup.json");
    const Json endless = json["endless"];
    return {.bets = ReadAmounts(json["dual"]["bets"]),
            .opponents = ReadAmounts(json["dual"]["opponents"]),
            .maps = ReadChoices(endless["maps"], MapOption::Forest),
            .weathers = ReadChoices(endless["weathers"], ThemeOption::Winter),
            .oneWayBonus = endless["oneWayBonus"].As<float>(),
            .twoWayBonus = endless["twoWayBonus"].As<float>()};
}

}  // namespace nm
