#pragma once

namespace nm {

struct CarData;
struct CarModel;

// The first locked car of the catalogue that the player level has earned, or null.
CarModel* FirstCarEarnedBy(int playerLevel, CarData& cars);

// Lends a car for that many races.
void RentCar(CarModel& car, int races);
// Takes a race off a rented car that is not owned. True when that was its last: the car then goes back.
bool EndRentedRace(CarModel& car);

}  // namespace nm
