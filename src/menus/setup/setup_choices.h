#pragma once

#include <vector>

#include "core/data/game_enums.h"

namespace nm {

// What the Dual and Endless panels offer, from assets/data/race_setup.json.
struct SetupChoices {
    template <class Option>
    struct Choice {
        Option option;
        int levelUnlock = 0;
        float valueBonusIncome = 0;  // percent
    };

    std::vector<int> bets;
    std::vector<int> opponents;
    std::vector<Choice<MapOption>> maps;
    std::vector<Choice<ThemeOption>> weathers;
    float oneWayBonus = 0;
    float twoWayBonus = 0;

    // Throws AssetError.
    static SetupChoices Load();
};

}  // namespace nm
