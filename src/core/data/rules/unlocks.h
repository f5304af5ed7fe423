#pragma once

namespace nm {

enum class ModeOption;
struct CarData;
struct CarModel;
struct GameConfig;
struct PlayerModel;

// What a player level opens is open from that level on.
bool HasReachedLevel(const PlayerModel& player, int level);
// The player level that opens the mode.
int LevelOfMode(const GameConfig& config, ModeOption mode);
bool IsModeUnlocked(const GameConfig& config, const PlayerModel& player, ModeOption mode);

// The first locked car of the catalogue that the player level has earned, or null.
CarModel* FirstCarEarnedBy(int playerLevel, CarData& cars);

// Lends a car for that many races.
void RentCar(CarModel& car, int races);
// Takes a race off a rented car that is not owned. True when that was its last: the car then goes back.
bool EndRentedRace(CarModel& car);

}  // namespace nm
