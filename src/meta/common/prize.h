#pragma once

#include "core/data/game_enums.h"
#include "engine/ui/sprite.h"

namespace nm {

struct CarModel;

enum class Currency { Gold, Diamond, Nitro, Spin };

// An amount of something that the player collects.
struct Prize {
    Currency currency = Currency::Gold;
    int amount = 0;
};

// Each table of prizes has an enumeration of its own. Its cars and parts are no currency, and must not be asked for.
Currency CurrencyOf(DailyRewardType type);
Currency CurrencyOf(DAILYQUESTREWARD_TYPE type);
Currency CurrencyOf(EventRewardType type);
Currency CurrencyOf(GachaType type);
Currency CurrencyOf(ShopCurrencyItemEvent type);
Currency CurrencyOf(TypeFreeGift type);

// One piece of it, a heap of it, and the light that it gives off.
Sprite IconOf(Currency currency);
Sprite HeapOf(Currency currency);
Color ColorOf(Currency currency);

// Books it and saves. Mark the claim first, so that the one save holds both.
void Pay(const Prize& prize);
// Tells the player: by the reward display, or for spins by a toast.
void Announce(const Prize& prize);
// Celebrates in the showroom, and makes the car the player's current one unless it is owned already. Saves.
void PayCar(CarModel& car);

}  // namespace nm
