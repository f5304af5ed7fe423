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

}  // namespace nm
