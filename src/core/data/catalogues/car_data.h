#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/dial_speed.h"
#include "core/data/save/saved_records.h"

namespace nm {

// One upgradable statistic of a car.
struct UpgradeItem {
    std::string Name;              // "power", "steering", "handling" or "braking"
    int ID = 0;                    // 0 to 3, in that order
    mutable int CurrentLevel = 0;  // reading the value brings a level above the maximum back down
    int MaxLevel = 0;
    float ValueBase = 0;
    float ValueUpgrade = 0;  // gain per level

    float GetCurrentValue() const;
};

// What the fitted parts add to each statistic, in percent.
struct CarExtraPower {
    float power = 0;
    float steering = 0;
    float handling = 0;
    float braking = 0;

    void UpdateValue(ExtraPowerType type, float value);
};

struct CarItemPrice {
    // Gold.
    int upgradePrice = 0;  // any one level of any statistic
    int colorPrice = 0;
    int platePrice = 0;
    // Diamonds; the part with ID n is at n - 1.
    std::vector<int> rimPrice;
    std::vector<int> wheelPrice;
    std::vector<int> bodyKitPrice;
};

// Who a car is and how it is obtained.
struct CarModelBase {
    std::string Name;
    int ID = 0;
    bool Unlock = false;  // owned
    PRICE_TYPE UnlockType = PRICE_TYPE::NONE;
    int Price = 0;  // gold, diamonds, ads to watch, the login day, or the player level to exceed
    int levelRequire = 0;
    int CurrentAds = 0;  // watched toward the price

    std::string model;     // key of the recipe from which the showroom car, the race car and the thumbnail are made
    std::string family;    // the kind of body: "hatchback", "muscle", "hover"...
    bool police = false;   // has blinking lights
    bool CarGhost = true;  // may be a Dual rival's car
};

// One car of the catalogue, with the player's changes to it.
struct CarModel : CarModelBase {
    CarClass carClass = CarClass::A;
    bool canUseSpoiler = true;
    bool canUseTire = true;
    bool canUseColor = true;
    SpecialFeaturesType specialFeaturesType = SpecialFeaturesType::None;
    float valueSpecialFeatures = 0;
    CarItemPrice itemPricesList;
    int DefaultColorID = 0;

    bool Rented = false;
    int CurrentRent = 0;  // races left

    float acceleration = 0;
    bool canChangeMaxSpeed = false;  // the top speed follows the power; otherwise it is maxSpeedConfig
    float maxSpeedConfig = 0;        // in dial units, see DialSpeed
    float Speedscale = 0;            // percentages of the catalogue's bases, for CarData::ForceData
    float Accelscale = 0;
    std::vector<UpgradeItem> listUpgrades;

    // Which parts this car owns; the part with ID n is at n - 1.
    std::vector<ItemSaveBase> listColors;
    std::vector<ItemSaveBase> listRims;
    std::vector<ItemSaveBase> listTires;
    std::vector<ItemSaveBase> listSpoilers;
    std::vector<ItemSaveBase> listPlates;

    // The IDs of the parts that it wears. Spoiler 0 is none.
    int CurrentColorIndex = 0;
    int CurrentRimIndex = 0;
    int CurrentTireIndex = 0;
    int CurrentSpoilerIndex = 0;
    int CurrentPlateIndex = 0;
    SizeRim SizeOfRim = SizeRim::S;
    CarExtraPower carExtraPowerList;

    // The statistics, with upgrades and the parts' bonuses.
    float power() const { return Statistic("power", carExtraPowerList.power); }
    float steering() const { return Statistic("steering", carExtraPowerList.steering); }
    float handling() const { return Statistic("handling", carExtraPowerList.handling); }
    float braking() const { return Statistic("braking", carExtraPowerList.braking); }
    DialSpeed maxSpeed() const;

    // The special feature's value if the car has that feature.
    float FeatureValue(SpecialFeaturesType type, float otherwise) const {
        return specialFeaturesType == type ? valueSpecialFeatures : otherwise;
    }

    // One level up. Charging for it and stopping at the maximum are the caller's business.
    void ProcessUpgradeItem(std::string_view upgradeItemName);
    bool isUpgradeMax() const;
    void UnlockAll();

private:
    float Statistic(std::string_view name, float bonusPercent) const;
};

// The car catalogue. IDs are 1, 2, 3... in list order.
struct CarData {
    float speedBase = 0;  // in dial units, see DialSpeed
    float accelBase = 0;
    std::vector<CarModel> listCars;

    // Null for an ID that no car has.
    CarModel* GetCar(int id);
    const CarModel* GetCar(int id) const;
    // The cars that the player owns, the one given at the start included.
    int OwnedCount() const;

    // Cars, parts and upgrades are matched by ID; whatever only one side knows is left alone.
    void UpdateFromSaveData(const std::vector<CarModelSaveData>& saveData);
    std::vector<CarModelSaveData> SaveDataList() const;
    void UnlockAll();

    // Authoring aid: numbers the cars and derives stock statistics from their two scales.
    void ForceData();
};

}  // namespace nm
