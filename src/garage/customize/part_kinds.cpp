/*
 * Describes the five kinds of part as one table of member pointers and functions, so that the
 * lists need no branch per kind. The templates take a catalogue, a price field or a garage call at
 * compile time and yield plain functions with the shared signatures that PartKind holds. The
 * methods at the end use the same member pointers to read and change what a car owns and wears.
 */
#include "garage/customize/part_kinds.h"

#include "core/data/catalogues/find_by.h"
#include "core/ui/pictures.h"
#include "garage/showroom/garage_controler.h"

namespace nm {
namespace {

// The pointers lead into the catalogue's own list, and the cells later keep references to the same
// parts, so that list must neither move nor shrink while a screen lives.
template <auto Catalogue, auto List>
std::vector<const ItemDataBase*> PartsIn(const Catalogues& catalogues) {
    std::vector<const ItemDataBase*> parts;
    for (const ItemDataBase& part : catalogues.*Catalogue.*List) parts.push_back(&part);
    return parts;
}

template <auto Field>
Price OneGoldPrice(const CarItemPrice& prices, int /*partId*/) {
    return {UnlockItemType::Gold, prices.*Field};
}

// Part IDs count from 1 and prices from 0, so part 3 takes the price at index 2. at() throws for
// an ID of 0 or one beyond the list.
template <auto List>
Price DiamondPriceById(const CarItemPrice& prices, int partId) {
    return {UnlockItemType::Diamond, (prices.*List).at(partId - 1)};
}

template <class Part>
Sprite ThumbAs(const ItemDataBase& part) {
    return PictureOf(static_cast<const Part&>(part));
}

// A null part stays null through the cast and reaches Show. Any other must really be a Part, since
// static_cast checks nothing at run time.
template <class Part, void (*Show)(const Part*)>
void PreviewAs(const ItemDataBase* part) {
    Show(static_cast<const Part*>(part));
}

}  // namespace

const std::array<PartKind, 5> PartKinds{{
    {.type = CustomizeType::Color,
     .listName = "ColorManager",
     .owned = &CarModel::listColors,
     .fitted = &CarModel::CurrentColorIndex,
     .Parts = PartsIn<&Catalogues::colorData, &ColorData::listColor>,
     .PriceOf = OneGoldPrice<&CarItemPrice::colorPrice>,
     .Thumb = ThumbAs<ColorModel>,
     .Preview = PreviewAs<ColorModel, GarageControler::OnSelectColor>},
    {.type = CustomizeType::Rim,
     .listName = "RimManager",
     .owned = &CarModel::listRims,
     .fitted = &CarModel::CurrentRimIndex,
     .Parts = PartsIn<&Catalogues::rimData, &RimData::listRims>,
     .PriceOf = DiamondPriceById<&CarItemPrice::rimPrice>,
     .Thumb = ThumbAs<RimModel>,
     .Preview = PreviewAs<RimModel, GarageControler::OnSelectRim>},
    {.type = CustomizeType::Tire,
     .listName = "TireManager",
     .owned = &CarModel::listTires,
     .fitted = &CarModel::CurrentTireIndex,
     .Parts = PartsIn<&Catalogues::tireData, &TireData::listTires>,
     .PriceOf = DiamondPriceById<&CarItemPrice::wheelPrice>,
     .Thumb = ThumbAs<TireModel>,
     .Preview = PreviewAs<TireModel, GarageControler::OnSelectWheel>},
    {.type = CustomizeType::Spoiler,
     .listName = "SpoilerManager",
     .owned = &CarModel::listSpoilers,
     .fitted = &CarModel::CurrentSpoilerIndex,
     .Parts = PartsIn<&Catalogues::spoilerData, &SpoilerData::listSpoilers>,
     .PriceOf = DiamondPriceById<&CarItemPrice::bodyKitPrice>,
     .Thumb = ThumbAs<SpoilerModel>,
     .Preview = PreviewAs<SpoilerModel, GarageControler::OnSelectBody>},
    {.type = CustomizeType::Plate,
     .listName = "PlateManager",
     .owned = &CarModel::listPlates,
     .fitted = &CarModel::CurrentPlateIndex,
     .Parts = PartsIn<&Catalogues::plateData, &PlateData::listPlates>,
     .PriceOf = OneGoldPrice<&CarItemPrice::platePrice>,
     .Thumb = ThumbAs<PlateModel>,
     .Preview = PreviewAs<PlateModel, GarageControler::OnSelectPlate>},
}};

bool PartKind::IsOwned(const CarModel& car, const ItemDataBase& part) const {
    const ItemSaveBase* entry = FindBy(car.*owned, &ItemSaveBase::ID, part.ID);
    return entry && entry->Unlock;
}

void PartKind::Fit(CarModel& car, const ItemDataBase& part) const {
    car.*fitted = part.ID;
    car.carExtraPowerList.UpdateValue(part.powerType, part.extraPower);
}

// Unlike IsOwned, which reads a missing entry as not owned, this needs the car to hold an entry
// for the part, locked or not.
void PartKind::Grant(CarModel& car, const ItemDataBase& part) const {
    FindBy(car.*owned, &ItemSaveBase::ID, part.ID)->Unlock = true;
    Fit(car, part);
}

}  // namespace nm
