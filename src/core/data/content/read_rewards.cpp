/*
 * Fills the reward catalogues from JSON: login calendar, prize wheel, event steps and shop. The
 * calendar and the event look up their prize cars in carData through PrizeCar, so the cars must be
 * loaded before ReadRewards runs. The wheel and the shop need no other catalogue.
 */
#include <fmt/core.h>

#include "core/data/content/content_fields.h"
#include "core/data/save/bit_list.h"

namespace nm::content {
namespace {

// The garage tells the player where a car comes from, so a prize car must be marked as that kind of prize.
const CarModel& PrizeCar(const Json& field, const CarData& cars, PRICE_TYPE unlockType) {
    // IdIn has to refuse an id that no car has, as the pointer from GetCar is dereferenced without
    // a test.
    const CarModel& car = *cars.GetCar(IdIn(field, cars.listCars));
    if (car.UnlockType != unlockType)
        field.Fail(fmt::format("car {} is not unlocked by {}", car.ID, NameOf(unlockType)));
    return car;
}

void ReadCalendar(const Json& list, const CarData& cars, DailyRewardData& calendar) {
    for (const Json& entry : NumberedItems(list)) {
        DailyRewardItem& day = calendar.listDailyRewards.emplace_back();
        day.Type = Named<DailyRewardType>(entry["type"]);
        day.amount = IntInRange(entry["amount"], 1);
        day.rewardSprite = entry["icon"].As<std::string>();
        // For NEWCAR the amount is a car ID, not a quantity, so the same field is read a second
        // time below.
        if (day.Type != DailyRewardType::NEWCAR) continue;
        const CarModel& car = PrizeCar(entry["amount"], cars, PRICE_TYPE::DAILY);
        // A car unlocked by DAILY keeps its day in Price: a car with a Price of 7 may only stand
        // on the entry with id 7.
        if (car.Price != entry["id"].As<int>())
            entry["amount"].Fail(fmt::format("car {} is promised for day {}", car.ID, car.Price));
    }
    calendar.ForceData();
}

void ReadWheel(const Json& document, GachaData& wheel) {
    wheel.rewardGemUnlockAll = IntInRange(document["gemsWhenNoPartIsLeft"], 1);
    // Goes by enum value from 0 to SPOILER, so that an icon's place in the list equals the value
    // of its GachaType.
    for (int kind = 0; kind <= static_cast<int>(GachaType::SPOILER); ++kind)
        wheel.listSpriteGacha.push_back(document["icons"][EnumNames<GachaType>[kind]].As<std::string>());
    for (const Json& entry : NumberedItems(document["sectors"])) {
        RewardModel& sector = wheel.listGacha.emplace_back();
        sector.type = NamedExcept(entry["type"], GachaType::NONE);
        sector.value = IntInRange(entry["value"], 0);
        sector.color = entry["color"].As<Color>();
        sector.probability = Positive(entry["weight"]);
    }
    int spinsSoFar = 0;
    for (const Json& entry : NumberedItems(document["milestones"])) {
        TotalRewardModel& milestone = wheel.listTotalGacha.emplace_back();
        milestone.type = Named<GachaType>(entry["type"]);
        // Compares enum values, so it depends on GOLD, DIAMOND and NITRO staying at the front of
        // GachaType.
        if (milestone.type > GachaType::NITRO) entry["type"].Fail("expected one of GOLD DIAMOND NITRO");
        milestone.value = IntInRange(entry["value"], 1);
        // Milestones must rise by at least one spin: the first needs 1 or more, and after one at
        // 10 the next needs 11 or more.
        milestone.condition = spinsSoFar = IntInRange(entry["spins"], spinsSoFar + 1);
    }
    wheel.ForceData();
}

void ReadEvent(const Json& document, const CarData& cars, EventDataBase& event) {
    event.eventName = document["name"].As<std::string>();
    event.goldIcon = document["icons"]["gold"].As<std::string>();
    event.diamondIcon = document["icons"]["diamond"].As<std::string>();
    event.spinThumb = document["icons"]["spin"].As<std::string>();
    for (const Json& entry : NumberedItems(document["steps"])) {
        EventItem& step = event.listDatas.emplace_back();
        step.eventType = Named<EventRewardType>(entry["type"]);
        const bool isCar = step.eventType == EventRewardType::CAR;
        // A car step stores the ID of a car marked for EVENTS; the other steps store an amount of
        // at least 1.
        step.value = isCar ? PrizeCar(entry["value"], cars, PRICE_TYPE::EVENTS).ID : IntInRange(entry["value"], 1);
    }
    if (std::ssize(event.listDatas) > MaxSavedFlags) document["steps"].Fail("has more entries than a save can mark");
    event.ForceData();
}

void ReadShop(const Json& document, ShopDataBase& shop) {
    // Comes first here, not last as in the other readers: the document has no list of items, only
    // a value under each item's name, so listItems must be filled before the loop.
    shop.ForceData();
    for (ShopCurrencyItem& item : shop.listItems) item.value = Positive(document[item.name]);
}

}  // namespace

void ReadRewards(const ContentSource& source, Catalogues& catalogues) {
    ReadCalendar(source("data/login_calendar.json")["days"], catalogues.carData, catalogues.dailyRewardData);
    ReadWheel(source("data/wheel.json"), catalogues.gachaData);
    ReadEvent(source("data/event.json"), catalogues.carData, catalogues.eventData);
    ReadShop(source("data/shop.json"), catalogues.shopData);
}

}  // namespace nm::content
