#pragma once

#include <string>
#include <vector>

#include "core/data/game_enums.h"

namespace nm {

// One kind of traffic vehicle.
struct AIData {
    std::string name;
    std::string model;  // key of the recipe from which it is made
    BotType botType = BotType::Random;
    BotId botId = BotId::Default;  // Event races have traffic of their own
};

struct AIDatas {
    std::vector<AIData> listAI;

    // Authoring aid: names the vehicles by their position.
    void ForceData() {
        int number = 0;
        for (AIData& vehicle : listAI) vehicle.name = "Bot " + std::to_string(++number);
    }
};

}  // namespace nm
