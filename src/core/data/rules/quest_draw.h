#pragma once

#include <vector>

#include "core/data/game_enums.h"

namespace nm {

class Random;
struct DailyQuestData;
struct ItemDailyQuest;

struct QuestReward {
    DAILYQUESTREWARD_TYPE type = DAILYQUESTREWARD_TYPE::NONE;
    int amount = 0;

    bool operator==(const QuestReward&) const = default;
};

// A day's set: one quest each of up to three kinds, in the order of the kinds, and the word hunt last.
std::vector<ItemDailyQuest*> DrawQuests(DailyQuestData& catalogue, Random& random);

// The prize for a roll from 0 to 99.
QuestReward WordHuntReward(int roll);
QuestReward OrdinaryQuestReward(int roll, int playerLevel, int carsCollected, Random& random);

}  // namespace nm
