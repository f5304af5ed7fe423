#pragma once

namespace nm {

struct CarData;
struct CarModel;

// The first locked car of the catalogue that the player level has earned, or null.
CarModel* FirstCarEarnedBy(int playerLevel, CarData& cars);

}  // namespace nm
