/*
 * Draws the day's quests, rolls their rewards and keeps the clock for the next set. The clock
 * rests on lastResetDailyQuest alone: NextQuestReset derives the coming midnight from it,
 * TimeToNewQuests counts down to just before that, and BookQuestReset moves it on. The drawing
 * itself books nothing, so the caller has to join the two.
 */
#include "core/data/rules/quest_draw.h"

#include <algorithm>
#include <map>

#include "core/data/catalogues/daily_quest_data.h"
#include "core/data/catalogues/find_by.h"
#include "core/data/player_model.h"
#include "core/data/rules/unlocks.h"
#include "core/data/saturating.h"
#include "engine/base/random.h"

namespace nm {

using enum DAILYQUESTREWARD_TYPE;

ModeOption ModeOfQuest(DAILYQUEST_TYPE kind) {
    switch (kind) {
        case DAILYQUEST_TYPE::DISTANCE_ENDLESS:
        case DAILYQUEST_TYPE::TEXT: return ModeOption::Endless;
        case DAILYQUEST_TYPE::PLAYDUAL: return ModeOption::Dual;
        default: return ModeOption::Mission;
    }
}

std::vector<ItemDailyQuest*> DrawQuests(DailyQuestData& catalogue, Random& random, const GameConfig& config,
                                        const PlayerModel& player) {
    constexpr std::size_t KindsPerDay = 3;
    const auto canDo = [&](DAILYQUEST_TYPE kind) { return IsModeUnlocked(config, player, ModeOfQuest(kind)); };
    // The map sorts by kind, and the erasing below keeps that order. The pointers lead into the
    // catalogue's own list, so they hold only as long as that list is neither moved nor resized.
    std::map<DAILYQUEST_TYPE, std::vector<ItemDailyQuest*>> questsByKind;
    for (ItemDailyQuest& quest : catalogue.listDailyQuests) {
        if (quest.Type != DAILYQUEST_TYPE::TEXT && canDo(quest.Type)) questsByKind[quest.Type].push_back(&quest);
    }
    std::vector<ItemDailyQuest*> drawn;
    // Picking one quest per kind before the cut gives each kind the same chance to stay, however
    // many quests it has.
    for (auto& [kind, quests] : questsByKind) drawn.push_back(random.Pick(quests));
    while (drawn.size() > KindsPerDay) drawn.erase(drawn.begin() + random.Range(0, static_cast<int>(drawn.size())));

    // Added after the cut, so the word hunt takes none of the three places and a day can have four
    // quests.
    ItemDailyQuest* wordHunt = FindBy(catalogue.listDailyQuests, &ItemDailyQuest::Type, DAILYQUEST_TYPE::TEXT);
    if (wordHunt && canDo(DAILYQUEST_TYPE::TEXT)) drawn.push_back(wordHunt);
    return drawn;
}

QuestReward WordHuntReward(int roll) {
    struct Band {
        int lastRoll;
        QuestReward reward;
    };
    // Each band runs from just after the one before to its lastRoll, so they must stay in rising
    // order. Of 100 rolls, 0 to 30 give nitro, 31 to 60 gems, 61 to 85 gold, 86 to 95 spins, and
    // 96 to 99 fall through to the jackpot.
    constexpr Band Bands[] = {{30, {NITRO, 3}}, {60, {GEM, 50}}, {85, {GOLD, 50'000}}, {95, {SPIN, 5}}};
    constexpr QuestReward Jackpot{GOLD, 200'000};
    for (const Band& band : Bands) {
        if (roll <= band.lastRoll) return band.reward;
    }
    return Jackpot;
}

QuestReward OrdinaryQuestReward(int roll, int playerLevel, int carsCollected, Random& random) {
    constexpr int LastGoldRoll = 50;
    constexpr int LastGemRoll = 80;
    constexpr double GoldPerLevelAndCar = 200;
    constexpr int MinGems = 5;
    constexpr int MaxGems = 10;
    // Level 10 with 4 cars pays 8000. A player with no cars counted is paid as for one, not zero.
    if (roll <= LastGoldRoll)
        return {GOLD, SaturatedInt(GoldPerLevelAndCar * playerLevel * std::max(carsCollected, 1))};
    // The upper end of Range is exclusive, hence the 1 added to make 10 gems possible.
    if (roll <= LastGemRoll) return {GEM, random.Range(MinGems, MaxGems + 1)};
    return {NITRO, 1};
}

DateTime NextQuestReset(const PlayerModel& player) {
    return (player.lastResetDailyQuest + TimeSpan::FromDays(1)).date();
}

void CatchUpQuestReset(PlayerModel& player, DateTime now) {
    const DateTime today = now.date();
    // This puts off a set that is already due until just before the next midnight, so a caller
    // that wants it drawn must call BookQuestReset first.
    if (NextQuestReset(player) <= today) player.lastResetDailyQuest = today;
}

TimeSpan TimeToNewQuests(const PlayerModel& player, DateTime now) {
    return std::max(NextQuestReset(player) - QuestResetLead - now, TimeSpan{});
}

bool BookQuestReset(PlayerModel& player, DateTime now) {
    if (TimeToNewQuests(player, now) > TimeSpan{}) return false;
    // Without the lead, a draw at 23:59:59 would be booked for the day that is ending, and the
    // next set would be due again at once.
    player.lastResetDailyQuest = (now + QuestResetLead).date();
    return true;
}

}  // namespace nm
