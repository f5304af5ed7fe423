#include "core/data/rules/unlocks.h"

#include <algorithm>

#include "core/data/catalogues/car_data.h"

namespace nm {

CarModel* FirstCarEarnedBy(int playerLevel, CarData& cars) {
    const auto earned = std::ranges::find_if(cars.listCars, [playerLevel](const CarModel& car) {
        return !car.Unlock && car.UnlockType == PRICE_TYPE::LEVEL && car.Price < playerLevel;
    });
    return earned == cars.listCars.end() ? nullptr : &*earned;
}

void RentCar(CarModel& car, int races) {
    car.Rented = true;
    car.CurrentRent = races;
}

bool EndRentedRace(CarModel& car) {
    if (car.Unlock || !car.Rented || --car.CurrentRent > 0) return false;
    car.CurrentRent = 0;
    car.Rented = false;
    return true;
}

}  // namespace nm
