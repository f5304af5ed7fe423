#pragma once

#include <vector>

#include "core/data/game_enums.h"
#include "engine/base/date_time.h"

namespace nm {

class Random;
struct DailyQuestData;
struct GameConfig;
struct ItemDailyQuest;
struct PlayerModel;

struct QuestReward {
    DAILYQUESTREWARD_TYPE type = DAILYQUESTREWARD_TYPE::NONE;
    int amount = 0;

    bool operator==(const QuestReward&) const = default;
};

// The mode in which a quest of that kind is done.
ModeOption ModeOfQuest(DAILYQUEST_TYPE kind);

// A day's set: one quest each of up to three kinds, in the order of the kinds, and the word hunt last. Only kinds that
// the player can do now are drawn: a quest for a mode that is still shut would be a promise that the day cannot keep.
std::vector<ItemDailyQuest*> DrawQuests(DailyQuestData& catalogue, Random& random, const GameConfig& config,
                                        const PlayerModel& player);

// The prize for a roll from 0 to 99.
QuestReward WordHuntReward(int roll);
QuestReward OrdinaryQuestReward(int roll, int playerLevel, int carsCollected, Random& random);

// The UTC midnight after the last reset. The new set is drawn `QuestResetLead` before it.
constexpr TimeSpan QuestResetLead = TimeSpan::FromSeconds(1);
DateTime NextQuestReset(const PlayerModel& player);
// A reset left behind on an earlier day is booked for today; the set stays as it is.
void CatchUpQuestReset(PlayerModel& player, DateTime now);
// Until the next set is drawn; none once it is due.
TimeSpan TimeToNewQuests(const PlayerModel& player, DateTime now);
// True when a new set is due now; the reset is then booked for the day that the set is drawn for.
bool BookQuestReset(PlayerModel& player, DateTime now);

}  // namespace nm
