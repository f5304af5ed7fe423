/*
 * Loads the garage from JSON: paints, plates, rims, tyres, spoilers and cars, and the traffic
 * vehicles too. The parts come before the cars, because a car's default colour is checked against
 * the paints and its price lists against the number of rims, tyres and spoilers. ReadCars then
 * builds each car in steps, from its unlock rule to its looks, performance and prices, and fits
 * the stock parts at the end. Traffic depends on none of the others.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/data/content/content_fields.h"

namespace nm::content {
namespace {

// Reads the fields that the part types share; the caller adds its own on top. Part must be
// default-constructible.
template <class Part>
Part ReadPart(const Json& entry) {
    Part part;
    part.ID = entry["id"].As<int>();
    part.Name = entry["name"].As<std::string>();
    part.model = entry["model"].As<std::string>();
    return part;
}

void ReadPaints(const Json& document, ColorData& paints) {
    for (const Json& entry : NumberedItems(document["paints"])) {
        ColorModel& paint = paints.listColor.emplace_back(ReadPart<ColorModel>(entry));
        paint.color = entry["color"].As<Color>();
        paint.finish = entry["finish"].As<std::string>();
    }
}

void ReadPlates(const Json& document, PlateData& plates) {
    for (const Json& entry : NumberedItems(document["plates"])) {
        PlateModel& plate = plates.listPlates.emplace_back(ReadPart<PlateModel>(entry));
        plate.color = entry["color"].As<Color>();
        plate.colorOfNumber = entry["colorOfNumber"].As<Color>();
    }
}

// The power settings are stored before the loop, so they are in place when AssignBonus is called
// on the catalogue. The parts argument must be the list of that same catalogue, and key is the
// name of the list in the document.
template <class Part>
void ReadBonusParts(const Json& document, std::string_view key, BonusPartData& catalogue, std::vector<Part>& parts) {
    catalogue.powerType = Named<ExtraPowerType>(document["powerType"]);
    catalogue.powerBase = document["powerBase"].As<float>();
    catalogue.powerScale = document["powerScale"].As<float>();
    for (const Json& entry : NumberedItems(document[key]))
        catalogue.AssignBonus(parts.emplace_back(ReadPart<Part>(entry)));
}

std::vector<int> ReadPriceList(const Json& list, std::size_t partCount) {
    std::vector<int> prices;
    for (const Json& price : list.Items()) prices.push_back(IntInRange(price, 0));
    // Prices carry no part id, so their number is what ties them to the parts: 11 prices for 12
    // rims fail. A price of 0 is allowed.
    if (prices.size() != partCount) list.Fail(fmt::format("needs {} prices, one for each part", partCount));
    return prices;
}

CarItemPrice ReadPrices(const Json& prices, const Catalogues& parts) {
    return {
        .upgradePrice = IntInRange(prices["upgrade"], 0),
        .colorPrice = IntInRange(prices["color"], 0),
        .platePrice = IntInRange(prices["plate"], 0),
        .rimPrice = ReadPriceList(prices["rims"], parts.rimData.listRims.size()),
        .wheelPrice = ReadPriceList(prices["tyres"], parts.tireData.listTires.size()),
        .bodyKitPrice = ReadPriceList(prices["spoilers"], parts.spoilerData.listSpoilers.size()),
    };
}

std::vector<UpgradeItem> ReadStatistics(const Json& statistics) {
    std::vector<UpgradeItem> items;
    // The order sets the IDs: power 0, steering 1, handling 2, braking 3. A new name goes at the
    // end, or the others get new IDs.
    for (const char* name : {"power", "steering", "handling", "braking"}) {
        const Json statistic = statistics[name];
        items.push_back({
            .Name = name,
            .ID = static_cast<int>(items.size()),
            .MaxLevel = IntInRange(statistic["levels"], 0),
            .ValueBase = Positive(statistic["base"]),
            .ValueUpgrade = Positive(statistic["perLevel"]),
        });
    }
    return items;
}

void ReadUnlock(const Json& unlock, CarModel& car) {
    car.UnlockType = Named<PRICE_TYPE>(unlock["type"]);
    // NONE and EVENTS cars have no price to read and keep the default Price. For DAILY the number
    // is the calendar day, which ReadCalendar compares with the entry's id.
    const bool hasPrice = car.UnlockType != PRICE_TYPE::NONE && car.UnlockType != PRICE_TYPE::EVENTS;
    if (hasPrice) car.Price = IntInRange(unlock["price"], 1);
    car.levelRequire = unlock.Get("levelRequire", 0);
}

// The optional flags default to a plain car: not police, and free to change colour, tyres and
// spoiler. The file needs to name only the exceptions.
void ReadLooks(const Json& entry, const ColorData& paints, CarModel& car) {
    car.model = entry["model"].As<std::string>();
    car.family = entry["family"].As<std::string>();
    car.police = entry.Get("police", false);
    car.DefaultColorID = IdIn(entry["defaultColor"], paints.listColor);
    car.SizeOfRim = Named<SizeRim>(entry["rimSize"]);
    car.canUseColor = entry.Get("canUseColor", true);
    car.canUseTire = entry.Get("canUseTire", true);
    car.canUseSpoiler = entry.Get("canUseSpoiler", true);
}

void ReadPerformance(const Json& entry, const CarData& cars, CarModel& car) {
    car.carClass = Named<CarClass>(entry["carClass"]);
    car.listUpgrades = ReadStatistics(entry["statistics"]);
    car.acceleration = Positive(entry["acceleration"]);
    car.canChangeMaxSpeed = !entry.Has("fixedTopSpeed");
    // Without a fixedTopSpeed the car works out its own top speed. Moving this above
    // ReadStatistics would ask a car that has no statistics yet.
    car.maxSpeedConfig = car.canChangeMaxSpeed ? car.maxSpeed().value : Positive(entry["fixedTopSpeed"]);
    // A percentage of the catalogue's base: a top speed of 240 against a base of 300 gives 80. A
    // car faster than the base gets more than 100.
    car.Speedscale = 100 * car.maxSpeedConfig / cars.speedBase;
    car.Accelscale = 100 * car.acceleration / cars.accelBase;
    // Cars without the key keep the default feature fields.
    if (!entry.Has("specialFeature")) return;
    car.specialFeaturesType = Named<SpecialFeaturesType>(entry["specialFeature"]["type"]);
    car.valueSpecialFeatures = Positive(entry["specialFeature"]["value"]);
}

void ReadCars(const Json& document, Catalogues& catalogues) {
    CarData& cars = catalogues.carData;
    // Both bases must be set before the loop, as ReadPerformance divides by them; Positive keeps
    // them from being zero.
    cars.speedBase = Positive(document["speedBase"]);
    cars.accelBase = Positive(document["accelBase"]);
    for (const Json& entry : NumberedItems(document["cars"])) {
        CarModel& car = cars.listCars.emplace_back();
        car.ID = entry["id"].As<int>();
        car.Name = entry["name"].As<std::string>();
        car.Unlock = entry.Get("owned", false);
        if (car.ID == 1 && !car.Unlock) entry.Fail("the first car must be owned: a new player drives it");
        car.CarGhost = entry.Get("dualRival", true);
        ReadUnlock(entry["unlock"], car);
        ReadLooks(entry, catalogues.colorData, car);
        ReadPerformance(entry, cars, car);
        car.itemPricesList = ReadPrices(entry["prices"], catalogues);
        // Comes last, once the car's own fields are filled and with the part lists already loaded.
        catalogues.FitStockParts(car);
    }
}

void ReadTraffic(const Json& list, AIDatas& traffic) {
    for (const Json& entry : list.Items()) {
        traffic.listAI.push_back({entry["name"].As<std::string>(), entry["model"].As<std::string>(),
                                  NamedExcept(entry["type"], BotType::Random), Named<BotId>(entry["set"])});
    }
    // DataManager::ProcessAiData sorts the vehicles into these two sets, and neither may be left
    // empty.
    for (const BotId set : {BotId::Default, BotId::Event}) {
        if (std::ranges::count(traffic.listAI, set, &AIData::botId) == 0)
            list.Fail(fmt::format("has no vehicle of the set {}", NameOf(set)));
    }
}

}  // namespace

void ReadVehicles(const ContentSource& source, Catalogues& catalogues) {
    ReadPaints(source("data/paints.json"), catalogues.colorData);
    ReadPlates(source("data/plates.json"), catalogues.plateData);
    ReadBonusParts(source("data/rims.json"), "rims", catalogues.rimData, catalogues.rimData.listRims);
    ReadBonusParts(source("data/tyres.json"), "tyres", catalogues.tireData, catalogues.tireData.listTires);
    ReadBonusParts(source("data/spoilers.json"), "spoilers", catalogues.spoilerData,
                   catalogues.spoilerData.listSpoilers);
    ReadCars(source("data/cars.json"), catalogues);
    ReadTraffic(source("data/traffic.json")["vehicles"], catalogues.aiData);
}

}  // namespace nm::content
