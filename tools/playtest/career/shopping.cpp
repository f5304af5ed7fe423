/*
 * Picks purchases from the game's data but makes them by tapping through the garage. GoShopping
 * settles on a car before it looks at upgrades, because NextUpgrade judges the current car.
 * TakeCar and Upgrade both begin at the home screen, end with Settle, and check the data after a
 * purchase, so a tap that bought nothing fails the run.
 */
#include "playtest/career/shopping.h"

#include <fmt/core.h>

#include "core/data/catalogues/find_by.h"
#include "core/data/data_manager.h"
#include "garage/rules/prices.h"
#include "playtest/screen_driver.h"
#include "playtest/way_home.h"

namespace nm {
namespace {

// Seconds.
constexpr float TabSlide = 0.6f;
constexpr float BetweenPurchases = 0.3f;

struct Wish {
    const char* statistic;
    int pricesInHand;  // a level is bought only with this many times its price in the purse
};
// The order is the priority: the first wish that is below its top level and affordable wins. At a
// price of 500, power is bought from 500 gold, but steering only from 2000.
constexpr Wish Wishes[] = {{"power", 1}, {"steering", 4}};

// The result of the search is dereferenced unchecked, so each car in the catalogue must have an
// upgrade of this name.
const UpgradeItem& UpgradeOf(const CarModel& car, const std::string& statistic) {
    return *FindBy(car.listUpgrades, &UpgradeItem::Name, statistic);
}

// The most powerful that is owned or can be bought now. Upgrades do not count: a new car can have them too.
const CarModel& BestCar(DataManager& data) {
    const CarModel* best = &data.CurrentCar();
    for (const CarModel& car : data.carData.listCars) {
        const bool inReach = car.Unlock || JudgeCarPurchase(car, data.player).kind == CarVerdict::Kind::Buy;
        // The comparison is strict, so a car that merely equals the best so far does not replace
        // it, and a tie with the current car costs nothing.
        if (inReach && UpgradeOf(car, "power").ValueBase > UpgradeOf(*best, "power").ValueBase) best = &car;
    }
    return *best;
}

const Wish* NextUpgrade(DataManager& data) {
    const CarModel& car = data.CurrentCar();
    if (car.UnlockType == PRICE_TYPE::EVENTS) return nullptr;  // the garage does not work on those
    const auto wish = std::ranges::find_if(Wishes, [&](const Wish& wish) {
        const UpgradeItem& item = UpgradeOf(car, wish.statistic);
        return item.CurrentLevel < item.MaxLevel &&
               data.player.goldCollected >= wish.pricesInHand * car.itemPricesList.upgradePrice;
    });
    return wish == std::end(Wishes) ? nullptr : wish;
}

void TakeCar(Playtest& playtest, DataManager& data, const CarModel& car) {
    Tap(playtest, "UIHome.btnGarage");
    Tap(playtest, "UIGarage.tabAllCar");
    // The cells are tapped only once the tab has had time to slide in.
    playtest.Wait(TabSlide);
    Tap(playtest, fmt::format("UIGarage.cell{}", car.ID));
    if (!car.Unlock) Tap(playtest, "UIGarage.btnBuy");
    // Covers both ways here: a car already owned is only selected, another is bought too, and
    // either must end up as the current one.
    if (data.CurrentCar().ID != car.ID) throw PlaytestFailure{"the garage did not hand over the " + car.Name};
    Settle(playtest);
}

void Upgrade(Playtest& playtest, DataManager& data) {
    Tap(playtest, "UIHome.btnGarage");
    Tap(playtest, "UIGarage.btnCustomize");
    Await(playtest, "UICustomize");
    // The wish is chosen afresh after each purchase, as gold and levels have changed. Power
    // therefore keeps its priority until it is at its top or out of reach.
    while (const Wish* wish = NextUpgrade(data)) {
        const UpgradeItem& item = UpgradeOf(data.CurrentCar(), wish->statistic);
        // A copy, because `item` is a reference through which the new level is seen after the tap.
        // Without this check a tap with no effect would repeat for ever.
        const int level = item.CurrentLevel;
        Tap(playtest, fmt::format("UICustomize.{}Upgrade", item.Name));
        playtest.Wait(BetweenPurchases);
        if (item.CurrentLevel == level) throw PlaytestFailure{"the garage did not upgrade the " + item.Name};
    }
    Settle(playtest);
}

}  // namespace

void GoShopping(Playtest& playtest) {
    DataManager& data = TheData();
    if (const CarModel& best = BestCar(data); best.ID != data.CurrentCar().ID) TakeCar(playtest, data, best);
    if (NextUpgrade(data)) Upgrade(playtest, data);
}

}  // namespace nm
