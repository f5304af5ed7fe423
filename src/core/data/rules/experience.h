#pragma once

namespace nm {

struct PlayerExpData;
struct PlayerModel;

// The most that a player can hold at once. A float that grew much larger would no longer shrink by a level's cost.
constexpr float MaxExperience = 100'000;

// The experience that passes a player level. Beyond the table each level costs a little more than the one before.
float TargetExperience(const PlayerExpData& table, int playerLevel);

// The gold for reaching a player level.
int LevelUpGold(int playerLevel);

// Works out level and experience from the missions won, for a save from before there were player levels.
void RebuildPlayerLevel(PlayerModel& player, const PlayerExpData& table);

}  // namespace nm
