/*
 * Links the catalogues with the player's record and with single cars. It collects the states to be
 * saved, gives a car its stock parts, and derives the bonuses of the parts that it wears.
 * ApplyPartBonuses reads the car's current part IDs, so it has to follow whatever sets them.
 */
#include "core/data/catalogues/catalogues.h"

#include "core/data/catalogues/find_by.h"
#include "core/data/player_model.h"

namespace nm {
namespace {

constexpr int StockPart = 1;
constexpr int NoSpoiler = 0;

template <class Part>
std::vector<ItemSaveBase> OwnOnly(const std::vector<Part>& parts, int ownedId) {
    std::vector<ItemSaveBase> ownership;
    // Lists each part of the catalogue, owned or not, so that a saved flag finds its entry later.
    // An ID that no part has leaves them all locked.
    for (const Part& part : parts) ownership.push_back({part.ID, part.ID == ownedId});
    return ownership;
}

void ApplyBonus(CarModel& car, const BonusPartData& catalogue, const ItemDataBase* part) {
    // The value is set, not added, so applying the same part twice does not double its bonus.
    if (part && catalogue.powerType != ExtraPowerType::None)
        car.carExtraPowerList.UpdateValue(part->powerType, part->extraPower);
}

}  // namespace

void Catalogues::CopyStatesTo(PlayerModel& player) const {
    player.CarSaveData = carData.SaveDataList();
    player.achievementSaveModels = achievementData.saveDataList();
    player.listBoost = itemUpgradeData.SaveDataList();
    player.listDailyQuest = dailyQuestData.SaveDataList();
    player.listTotalRewardModel = gachaData.SaveDataList();
}

void Catalogues::FitStockParts(CarModel& car) const {
    // The ownership lists below are built from these IDs, which must be set first. Earlier choices
    // and purchases of parts are overwritten, so a save is restored after this.
    car.CurrentColorIndex = car.DefaultColorID;
    car.CurrentRimIndex = car.CurrentTireIndex = car.CurrentPlateIndex = StockPart;
    car.CurrentSpoilerIndex = NoSpoiler;
    car.listColors = OwnOnly(colorData.listColor, car.CurrentColorIndex);
    car.listRims = OwnOnly(rimData.listRims, car.CurrentRimIndex);
    car.listTires = OwnOnly(tireData.listTires, car.CurrentTireIndex);
    car.listSpoilers = OwnOnly(spoilerData.listSpoilers, car.CurrentSpoilerIndex);
    car.listPlates = OwnOnly(plateData.listPlates, car.CurrentPlateIndex);
}

void Catalogues::ApplyPartBonuses(CarModel& car) const {
    ApplyBonus(car, rimData, FindBy(rimData.listRims, &RimModel::ID, car.CurrentRimIndex));
    ApplyBonus(car, tireData, FindBy(tireData.listTires, &TireModel::ID, car.CurrentTireIndex));
    ApplyBonus(car, spoilerData, FindBy(spoilerData.listSpoilers, &SpoilerModel::ID, car.CurrentSpoilerIndex));
}

}  // namespace nm
