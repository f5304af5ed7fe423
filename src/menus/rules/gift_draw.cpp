/*
 * Draws a gift from the parts that a car still has locked, and fits a drawn part to it. One table
 * ties each kind of part to its fields in CarModel, so both directions share the same code. The
 * gauge rules at the end work on plain percents and store nothing.
 */
#include "menus/rules/gift_draw.h"

#include <algorithm>

#include "core/data/catalogues/catalogues.h"
#include "core/data/catalogues/find_by.h"
#include "engine/base/random.h"

namespace nm {
namespace {

// Pointers to members: `car.*kind.parts` reads the list of that kind from whichever car is given.
struct PartKind {
    GiftBoxType type;
    std::vector<ItemSaveBase> CarModel::*parts;
    int CarModel::*fitted;
    bool CarModel::*allowed;  // null if every car can wear them
};

// In the order of GiftBoxType.
constexpr PartKind PartKinds[]{
    {GiftBoxType::Tire, &CarModel::listTires, &CarModel::CurrentTireIndex, &CarModel::canUseTire},
    {GiftBoxType::Rim, &CarModel::listRims, &CarModel::CurrentRimIndex, &CarModel::canUseTire},
    {GiftBoxType::Plate, &CarModel::listPlates, &CarModel::CurrentPlateIndex, nullptr},
    {GiftBoxType::Spoiler, &CarModel::listSpoilers, &CarModel::CurrentSpoilerIndex, &CarModel::canUseSpoiler},
};

std::vector<Gift> LockedParts(const CarModel& car, const PartKind& kind) {
    std::vector<Gift> locked;
    if (kind.allowed && !(car.*kind.allowed)) return locked;
    for (const ItemSaveBase& part : car.*kind.parts) {
        if (!part.Unlock) locked.push_back({kind.type, part.ID});
    }
    return locked;
}

}  // namespace

Gift DrawGift(const CarModel& car, Random& random) {
    std::vector<std::vector<Gift>> kinds;
    for (const PartKind& kind : PartKinds) {
        if (auto locked = LockedParts(car, kind); !locked.empty()) kinds.push_back(std::move(locked));
    }
    if (kinds.empty()) return {};
    // Among kinds with as many parts left to win, the earliest goes first.
    const size_t count = random.Pick(kinds).size();
    // With 3 tires, 5 rims and 3 plates locked, picking the plates gives a count of 3, and the
    // search stops at the tires.
    return random.Pick(*std::ranges::find(kinds, count, std::ranges::size));
}

void FitGift(const Gift& gift, CarModel& car, const Catalogues& catalogues) {
    // Nitro has no row in PartKinds, so it must leave before the type is used as an index.
    if (gift.type == GiftBoxType::Nitro) return;
    const PartKind& kind = PartKinds[static_cast<size_t>(gift.type)];
    // The part must be in this car's own list, as a drawn one is.
    FindBy(car.*kind.parts, &ItemSaveBase::ID, gift.partID)->Unlock = true;
    car.*kind.fitted = gift.partID;
    catalogues.ApplyPartBonuses(car);
}

namespace GiftGauge {

int FromStored(int stored) {
    return std::clamp(stored, 0, Full);
}

int AfterResult(int gauge) {
    return std::min(gauge + PerResult, Full);
}

bool Opens(int gauge) {
    return gauge == Full;
}

}  // namespace GiftGauge

}  // namespace nm
