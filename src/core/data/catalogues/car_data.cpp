/*
 * Computes a car's statistics and moves the player's changes between the catalogue and the save.
 * ForceData derives the stock values, UpdateFromSaveData lays saved state over the cars, and
 * SaveDataList takes it off again. A statistic is worked out on each read from its base, its level
 * and the percentage of the fitted parts. Those percentages are not saved, so they have to be
 * derived again from the part IDs after a restore.
 */
#include "core/data/catalogues/car_data.h"

#include <algorithm>
#include <cmath>

#include "core/data/catalogues/find_by.h"

namespace nm {
namespace {

constexpr float SpeedPerPower = 5.2f;  // dial units of top speed per point of power

void TakeOwnership(std::vector<ItemSaveBase>& parts, const std::vector<ItemSaveBase>& savedParts) {
    // The saved flag is copied either way, so it can also lock a part that the catalogue had
    // unlocked. The car's part lists must be filled beforehand, because a part that is not in them
    // cannot be matched.
    for (const ItemSaveBase& saved : savedParts) {
        if (ItemSaveBase* part = FindBy(parts, &ItemSaveBase::ID, saved.ID)) part->Unlock = saved.Unlock;
    }
}

// A live car and its saved state name these fields alike.
template <class To, class From>
void CopyState(To& to, const From& from) {
    // The one list serves both directions: a field added here is saved and restored alike.
    to.Unlock = from.Unlock;
    to.Rented = from.Rented;
    to.CurrentRent = from.CurrentRent;
    to.CurrentAds = from.CurrentAds;
    to.SizeOfRim = from.SizeOfRim;
    to.CurrentColorIndex = from.CurrentColorIndex;
    to.CurrentRimIndex = from.CurrentRimIndex;
    to.CurrentTireIndex = from.CurrentTireIndex;
    to.CurrentSpoilerIndex = from.CurrentSpoilerIndex;
    to.CurrentPlateIndex = from.CurrentPlateIndex;
}

void Restore(CarModel& car, const CarModelSaveData& saved) {
    CopyState(car, saved);
    TakeOwnership(car.listColors, saved.ColorSaveData);
    TakeOwnership(car.listRims, saved.RimSaveData);
    TakeOwnership(car.listTires, saved.TireSaveData);
    TakeOwnership(car.listSpoilers, saved.SpoilerSaveData);
    TakeOwnership(car.listPlates, saved.PlateSaveData);
    for (UpgradeItem& item : car.listUpgrades) {
        // The saved level is taken as it is; GetCurrentValue lowers it to the maximum when the
        // statistic is next read.
        if (const auto* level = FindBy(saved.UpgradeItemSaveData, &UpgradeItemSaveData::ID, item.ID))
            item.CurrentLevel = level->CurrentLevel;
    }
}

CarModelSaveData SavedState(const CarModel& car) {
    CarModelSaveData saved;
    saved.ID = car.ID;
    CopyState(saved, car);
    saved.ColorSaveData = car.listColors;
    saved.RimSaveData = car.listRims;
    saved.TireSaveData = car.listTires;
    saved.SpoilerSaveData = car.listSpoilers;
    saved.PlateSaveData = car.listPlates;
    for (const UpgradeItem& item : car.listUpgrades) saved.UpgradeItemSaveData.push_back({item.ID, item.CurrentLevel});
    return saved;
}

std::vector<UpgradeItem> StockUpgrades(float topSpeed, bool isStarterCar) {
    // 260 / 50 is SpeedPerPower, 5.2, so that a car's stock power leads back to about its
    // configured top speed. Change them together.
    constexpr float ReferenceSpeed = 260;
    constexpr float ReferencePower = 50;
    constexpr int Levels = 5;
    // Rounded to a whole point: a top speed of 300 gives 57.7, thus 58, which maxSpeed turns into
    // 301.6.
    const float power = std::nearbyint(topSpeed * ReferencePower / ReferenceSpeed);
    const float handling = isStarterCar ? 80 : 70;
    return {
        {.Name = "power", .ID = 0, .MaxLevel = Levels, .ValueBase = power, .ValueUpgrade = 0.8f},
        {.Name = "steering", .ID = 1, .MaxLevel = Levels, .ValueBase = 50, .ValueUpgrade = 2},
        {.Name = "handling", .ID = 2, .MaxLevel = Levels, .ValueBase = handling, .ValueUpgrade = 2},
        {.Name = "braking", .ID = 3, .MaxLevel = Levels, .ValueBase = 60, .ValueUpgrade = 2},
    };
}

}  // namespace

float UpgradeItem::GetCurrentValue() const {
    // A level of 7 with a maximum of 5 becomes 5, and a base of 50 with a gain of 2 then yields
    // 60. The corrected level is written back even though the method is const.
    CurrentLevel = std::min(CurrentLevel, MaxLevel);
    return ValueBase + ValueUpgrade * static_cast<float>(CurrentLevel);
}

void CarExtraPower::UpdateValue(ExtraPowerType type, float value) {
    switch (type) {
        case ExtraPowerType::Power: power = value; break;
        case ExtraPowerType::Steering: steering = value; break;
        case ExtraPowerType::Handling: handling = value; break;
        case ExtraPowerType::Braking: braking = value; break;
        case ExtraPowerType::None: break;
    }
}

float CarModel::Statistic(std::string_view name, float bonusPercent) const {
    const UpgradeItem* item = FindBy(listUpgrades, &UpgradeItem::Name, name);
    // The bonus applies to the upgraded value, not to the base alone: 60 with 10 percent gives 66.
    // A name that the car has no item for gives 0.
    return item ? item->GetCurrentValue() * (1 + bonusPercent / 100) : 0;
}

DialSpeed CarModel::maxSpeed() const {
    // On a car with upgradable speed, a power upgrade or a part's power bonus therefore raises the
    // top speed too.
    return {canChangeMaxSpeed ? power() * SpeedPerPower : maxSpeedConfig};
}

void CarModel::ProcessUpgradeItem(std::string_view upgradeItemName) {
    if (UpgradeItem* item = FindBy(listUpgrades, &UpgradeItem::Name, upgradeItemName)) ++item->CurrentLevel;
}

bool CarModel::isUpgradeMax() const {
    // Compares with >= because a level may stand above its maximum until its value is read. A car
    // without upgrades counts as fully upgraded.
    return std::ranges::all_of(listUpgrades,
                               [](const UpgradeItem& item) { return item.CurrentLevel >= item.MaxLevel; });
}

void CarModel::UnlockAll() {
    Unlock = true;
    for (auto* parts : {&listColors, &listRims, &listTires, &listSpoilers, &listPlates}) {
        for (ItemSaveBase& part : *parts) part.Unlock = true;
    }
}

CarModel* CarData::GetCar(int id) {
    return FindBy(listCars, &CarModel::ID, id);
}

const CarModel* CarData::GetCar(int id) const {
    return FindBy(listCars, &CarModel::ID, id);
}

int CarData::OwnedCount() const {
    return static_cast<int>(std::ranges::count_if(listCars, &CarModel::Unlock));
}

void CarData::UpdateFromSaveData(const std::vector<CarModelSaveData>& saveData) {
    for (const CarModelSaveData& saved : saveData) {
        if (CarModel* car = GetCar(saved.ID)) Restore(*car, saved);
    }
}

std::vector<CarModelSaveData> CarData::SaveDataList() const {
    std::vector<CarModelSaveData> saved;
    for (const CarModel& car : listCars) saved.push_back(SavedState(car));
    return saved;
}

void CarData::UnlockAll() {
    for (CarModel& car : listCars) car.UnlockAll();
}

void CarData::ForceData() {
    constexpr int LastCarWithUpgradableSpeed = 20;
    int id = 0;
    for (CarModel& car : listCars) {
        // The save refers to cars by this number. Inserting a car in the middle of the list would
        // give the saved state of those after it to their neighbours, so new cars belong at the
        // end.
        car.ID = ++id;
        if (car.DefaultColorID == 0) car.DefaultColorID = 1;
        car.Rented = false;
        car.CurrentRent = 0;
        // The scales are percentages: a base of 400 and a scale of 75 give 300.
        car.maxSpeedConfig = speedBase * car.Speedscale / 100;
        car.canChangeMaxSpeed = id <= LastCarWithUpgradableSpeed;
        car.acceleration = accelBase * car.Accelscale / 100;
        // Needs maxSpeedConfig from above. The new list replaces the old one, which puts the
        // upgrade levels back to 0.
        car.listUpgrades = StockUpgrades(car.maxSpeedConfig, id == 1);
    }
}

}  // namespace nm
