#pragma once

namespace nm {

struct PlayerExpData;
struct PlayerModel;
class Booking;

// The most that a player can hold at once. A float that grew much larger would no longer shrink by a level's cost.
constexpr float MaxExperience = 100'000;
// The highest player level: some 240,000 experience, far beyond any play, and three digits on screen.
constexpr int MaxPlayerLevel = 999;

// What a race books, in the units of the level conditions.
constexpr float NewMissionExp = 1;
constexpr float ReplayedMissionExp = 0.1f;
constexpr float SpecialExp = 1;
constexpr float ChallengeExp = 1.5f;
constexpr float DualWinExp = 1.5f;
constexpr float DualLossExp = 0.5f;
constexpr float MissionExpPerKilometre = 0.1f;
constexpr float EndlessExpPerKilometre = 0.5f;

// What an Endless run books for its distance: half a point a kilometre, to a tenth.
float EndlessExp(float kilometres);

// The result screen shows experience a hundred times over: one booked is shown as 100.
constexpr float ShownExpPerBooked = 100;
constexpr int ShownExp(float booked) {
    return static_cast<int>(booked * ShownExpPerBooked + 0.5f);
}

// The experience that passes a player level. Beyond the table each level costs a little more than the one before.
float TargetExperience(const PlayerExpData& table, int playerLevel);

// The gold for reaching a player level.
int LevelUpGold(int playerLevel);

// Works out level and experience from the missions won, for a save from before there were player levels.
void RebuildPlayerLevel(PlayerModel& player, const PlayerExpData& table, Booking right);

}  // namespace nm
