/*
 * Compares player levels with the thresholds in the config and the prices in the car catalogue,
 * and counts down the races of a lent car. No state is kept here: a rental lives in the CarModel
 * that the caller passes in.
 */
#include "core/data/rules/unlocks.h"

#include <algorithm>

#include "core/data/catalogues/car_data.h"
#include "core/data/game_config.h"
#include "core/data/game_enums.h"
#include "core/data/player_model.h"

namespace nm {

bool HasReachedLevel(const PlayerModel& player, int level) {
    return player.playerLevel >= level;
}

int LevelOfMode(const GameConfig& config, ModeOption mode) {
    switch (mode) {
        case ModeOption::Endless: return config.levelUnlockEndless;
        case ModeOption::Dual: return config.levelUnlockDual;
        case ModeOption::PoliceChase: return config.levelUnlockPoliceChase;
        case ModeOption::Challenge: return config.levelUnlockChallenge;
        default: return 1;
    }
}

bool IsModeUnlocked(const GameConfig& config, const PlayerModel& player, ModeOption mode) {
    return HasReachedLevel(player, LevelOfMode(config, mode));
}

CarModel* FirstCarEarnedBy(int playerLevel, CarData& cars) {
    const auto earned = std::ranges::find_if(cars.listCars, [playerLevel](const CarModel& car) {
        // The comparison is strict: a car with Price 4 is not found at level 4, but is at level 5.
        return !car.Unlock && car.UnlockType == PRICE_TYPE::LEVEL && car.Price < playerLevel;
    });
    return earned == cars.listCars.end() ? nullptr : &*earned;
}

void RentCar(CarModel& car, int races) {
    car.Rented = true;
    car.CurrentRent = races;
}

bool EndRentedRace(CarModel& car) {
    // An owned or unrented car returns before the decrement, so its count stays as it was. A car
    // lent for 3 races gives false, false, then true.
    if (car.Unlock || !car.Rented || --car.CurrentRent > 0) return false;
    car.CurrentRent = 0;
    car.Rented = false;
    return true;
}

}  // namespace nm
