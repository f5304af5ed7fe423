/*
 * Maps each prize table's own enumeration to the shared Currency and books a Prize on the player's
 * balances. Pay sends each currency down its own path through the data manager.
 */
#include "core/data/prize.h"

#include "core/data/data_manager.h"
#include "core/data/saturating.h"

namespace nm {

// These four count gold, diamonds and nitro from 0, as Currency does.
Currency CurrencyOf(DailyRewardType type) {
    return static_cast<Currency>(type);
}

Currency CurrencyOf(GachaType type) {
    // Parts must be ruled out before the call: COLOR is 3 and would come out as Spin.
    return static_cast<Currency>(type);
}

Currency CurrencyOf(ShopCurrencyItemEvent type) {
    return static_cast<Currency>(type);
}

Currency CurrencyOf(TypeFreeGift type) {
    return static_cast<Currency>(type);
}

Currency CurrencyOf(DAILYQUESTREWARD_TYPE type) {
    // NONE takes 0 here, so a plain cast would turn GOLD, 1, into Diamond.
    switch (type) {
        case DAILYQUESTREWARD_TYPE::GEM: return Currency::Diamond;
        case DAILYQUESTREWARD_TYPE::NITRO: return Currency::Nitro;
        case DAILYQUESTREWARD_TYPE::SPIN: return Currency::Spin;
        default: return Currency::Gold;
    }
}

Currency CurrencyOf(EventRewardType type) {
    // SPIN is 2 here but 3 in Currency, so a cast would pay nitro.
    switch (type) {
        case EventRewardType::DIAMOND: return Currency::Diamond;
        case EventRewardType::SPIN: return Currency::Spin;
        default: return Currency::Gold;
    }
}

void Pay(const Prize& prize) {
    DataManager& data = TheData();
    switch (prize.currency) {
        // Gold and diamonds return at once and do not reach the Save below; nitro and spins do.
        case Currency::Gold: return data.OnGoldChange(prize.amount, Booking{});
        case Currency::Diamond: return data.OnDiamondChange(prize.amount, true, Booking{});
        case Currency::Nitro: data.AddNitro(prize.amount); break;
        case Currency::Spin: AddSaturating(data.player.freeSpin, prize.amount); break;
    }
    data.Save();
}

}  // namespace nm
