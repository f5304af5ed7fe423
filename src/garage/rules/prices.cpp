/*
 * Works out what a car costs, whether the player can pay, and what a press on its buy button leads
 * to, without changing either of them. CarPrice gives a price for gold and gem cars alone, and the
 * level lock and the purchase verdict build on it. The meaning of car.Price follows UnlockType: a
 * sum of money, a level, a number of ads or a day.
 */
#include "garage/rules/prices.h"

#include <fmt/core.h>

#include "core/data/catalogues/car_data.h"
#include "core/data/player_model.h"

namespace nm {

bool CanAfford(const PlayerModel& player, Price price) {
    const int balance = price.currency == UnlockItemType::Gold ? player.goldCollected : player.diamondCollected;
    // Exactly the price is enough.
    return balance >= price.amount;
}

bool CanAffordBoosterLevel(const PlayerModel& player, float price) {
    // Compared as doubles, which hold every int exactly. As a float, 16,777,219 gold would round
    // up to 16,777,220 and pay a price of that much.
    return price <= static_cast<double>(player.goldCollected);
}

const char* CurrencyIcon(UnlockItemType currency) {
    return currency == UnlockItemType::Gold ? "coin" : "gem";
}

ShopType ShopFor(UnlockItemType currency) {
    return currency == UnlockItemType::Gold ? ShopType::GOLD : ShopType::DIAMOND;
}

std::optional<Price> CarPrice(const CarModel& car) {
    switch (car.UnlockType) {
        case PRICE_TYPE::GOLD: return Price{UnlockItemType::Gold, car.Price};
        case PRICE_TYPE::GEM: return Price{UnlockItemType::Diamond, car.Price};
        default: return std::nullopt;
    }
}

std::string CarPriceLabel(const CarModel& car) {
    switch (car.UnlockType) {
        // Price is the last level that is still too low: with 4 the label says 5, and
        // JudgeCarPurchase wants a level above 4.
        case PRICE_TYPE::LEVEL: return fmt::format("LEVEL UNLOCK {}", car.Price + 1);
        case PRICE_TYPE::ADS: return fmt::format("{}/{}", car.CurrentAds, car.Price);
        case PRICE_TYPE::DAILY: return fmt::format("UNLOCK AT DAY {}", car.Price);
        case PRICE_TYPE::EVENTS: return "CLAIM IN EVENT";
        default: return "";
    }
}

bool IsCarLockedByLevel(const CarModel& car, const PlayerModel& player) {
    return CarPrice(car) && player.playerLevel < car.levelRequire;
}

CarVerdict JudgeCarPurchase(const CarModel& car, const PlayerModel& player) {
    using enum CarVerdict::Kind;
    if (car.Unlock) return {Nothing};
    switch (car.UnlockType) {
        case PRICE_TYPE::GOLD:
        case PRICE_TYPE::GEM:
            // The level comes before the money, so a player short of both is told about the level.
            // CarPrice is never empty in these two cases.
            if (IsCarLockedByLevel(car, player)) return {Refuse, "Your level is not enough for Unlock this car!"};
            return {CanAfford(player, *CarPrice(car)) ? Buy : ShortOfMoney};
        case PRICE_TYPE::LEVEL:
            if (player.playerLevel > car.Price) return {Buy};
            return {Refuse, fmt::format("REACH LEVEL {} TO UNLOCK", car.Price + 1)};
        case PRICE_TYPE::ADS: return {WatchAd};
        case PRICE_TYPE::DAILY: return {Refuse, fmt::format("CLAIM THIS CAR AT DAY {}!", car.Price)};
        case PRICE_TYPE::EVENTS: return {Refuse, "Event is unavailable!"};
        default: return {Nothing};
    }
}

}  // namespace nm
