#pragma once

#include <optional>
#include <string>

#include "core/data/game_enums.h"

// What things cost in the garage, and who may buy them.
namespace nm {

struct CarModel;
struct PlayerModel;

enum class UnlockItemType { Gold, Diamond };

struct Price {
    UnlockItemType currency = UnlockItemType::Gold;
    int amount = 0;
};

bool CanAfford(const PlayerModel& player, Price price);
// A booster's next level, whose price the table gives in gold as a float.
bool CanAffordBoosterLevel(const PlayerModel& player, float price);
// The name of the currency's drawing.
const char* CurrencyIcon(UnlockItemType currency);
// The tab of the shop that has more of it.
ShopType ShopFor(UnlockItemType currency);

// Empty for a car that money cannot buy.
std::optional<Price> CarPrice(const CarModel& car);
// The words that stand for the price of a car that is earned; empty for the others.
std::string CarPriceLabel(const CarModel& car);

// What a press on a car's buy button comes to.
struct CarVerdict {
    enum class Kind { Nothing, Buy, Refuse, ShortOfMoney, WatchAd };

    Kind kind = Kind::Nothing;
    std::string refusal = {};
};

CarVerdict JudgeCarPurchase(const CarModel& car, const PlayerModel& player);
// Whether its buy button wears the lock: a car for money whose level the player has not reached. Cars that are earned
// keep the normal look, with the words of their price.
bool IsCarLockedByLevel(const CarModel& car, const PlayerModel& player);

}  // namespace nm
