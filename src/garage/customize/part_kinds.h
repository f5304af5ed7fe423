#pragma once

#include <array>
#include <vector>

#include "core/data/catalogues/catalogues.h"
#include "core/data/customize_type.h"
#include "engine/ui/sprite.h"
#include "garage/rules/prices.h"

namespace nm {

// All that sets one kind of part apart from the others.
struct PartKind {
    CustomizeType type;
    const char* listName;
    std::vector<ItemSaveBase> CarModel::*owned;
    int CarModel::*fitted;
    std::vector<const ItemDataBase*> (*Parts)(const Catalogues& catalogues);
    Price (*PriceOf)(const CarItemPrice& prices, int partId);
    // These two take a part of this kind. A preview of null takes a spoiler off, and leaves other parts on.
    Sprite (*Thumb)(const ItemDataBase& part);
    void (*Preview)(const ItemDataBase* part);

    bool IsOwned(const CarModel& car, const ItemDataBase& part) const;
    // Puts the part on the car, with its bonus.
    void Fit(CarModel& car, const ItemDataBase& part) const;
    // Makes it the car's, and fits it.
    void Grant(CarModel& car, const ItemDataBase& part) const;
};

// In the order of CustomizeType.
extern const std::array<PartKind, 5> PartKinds;

}  // namespace nm
