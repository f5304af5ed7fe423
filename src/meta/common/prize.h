#pragma once

#include "core/data/prize.h"
#include "engine/ui/sprite.h"

namespace nm {

struct CarModel;

// One piece of it, a heap of it, and the light that it gives off.
Sprite IconOf(Currency currency);
Sprite HeapOf(Currency currency);
Color ColorOf(Currency currency);

// Tells the player: by the reward display, or for spins by a toast.
void Announce(const Prize& prize);
// Celebrates in the showroom, and makes the car the player's current one unless it is owned already. Saves.
void PayCar(CarModel& car);

}  // namespace nm
