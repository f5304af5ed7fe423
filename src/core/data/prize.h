#pragma once

#include "core/data/game_enums.h"

namespace nm {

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

// Books it and saves. Mark the claim first, so that the one save holds both.
void Pay(const Prize& prize);

}  // namespace nm
