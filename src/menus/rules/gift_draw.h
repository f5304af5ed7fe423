#pragma once

#include "core/data/enum_names.h"

namespace nm {

class Random;
struct CarModel;
struct Catalogues;

enum class GiftBoxType { Tire, Rim, Plate, Spoiler, Nitro };

template <>
inline constexpr auto EnumNames<GiftBoxType> = Names("Tire", "Rim", "Plate", "Spoiler", "Nitro");

// What a full gift box holds.
struct Gift {
    static constexpr int NitroAmount = 2;

    GiftBoxType type = GiftBoxType::Nitro;
    int partID = 0;
};

// The gauge that opens the box, in percent: each result fills a fifth of it, and a full one opens.
namespace GiftGauge {

constexpr int Full = 100;
constexpr int PerResult = 20;

// A stored value out of range counts as the nearer end.
int FromStored(int stored);
int AfterResult(int gauge);
bool Opens(int gauge);

}  // namespace GiftGauge

// A part that the car can wear and does not own; nitro if there is none.
Gift DrawGift(const CarModel& car, Random& random);
// Gives the car that part, and fits it. Nitro is the caller's business.
void FitGift(const Gift& gift, CarModel& car, const Catalogues& catalogues);

}  // namespace nm
