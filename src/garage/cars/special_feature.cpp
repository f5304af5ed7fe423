/*
 * Describes a car's special feature: its type picks a pattern and an icon from a table, and the
 * car's value is written into the pattern.
 */
#include "garage/cars/special_feature.h"

#include <fmt/core.h>

#include "core/data/catalogues/car_data.h"
#include "engine/base/format.h"

namespace nm {
namespace {

// A pattern without {0} simply leaves the value out, since fmt ignores arguments that are not
// named.
struct FeatureWords {
    const char* pattern;
    const char* icon;
};

// In the order of SpecialFeaturesType.
constexpr FeatureWords Features[]{
    {"", ""},
    {"Increase income {0}% in mode mission", "income"},
    {"Use magnet for the first {0} seconds", "magnet"},
    {"Use nitro for the first {0} seconds", "nitro"},
    {"Use shield for the first {0} seconds", "shield"},
    {"X{0} gold value on the road", "double_reward"},
    {"X{0} gold value when high risk or overtake", "coin_stack"},
    {"X{0} time value when high risk or overtake", "stopwatch"},
    {"You have {0} times free revive", "heart"},
    {"You have unlimited free revive", "heart_unlimited"},
    {"You have {0} nitro when start game", "nitro_pack"},
    {"You can overtake more easily", "overtake"},
};

}  // namespace

SpecialFeature DescribeSpecialFeature(const CarModel& car) {
    const FeatureWords& words = Features[static_cast<size_t>(car.specialFeaturesType)];
    // The pattern is known only at run time, hence fmt::runtime. A value of 20 with the income
    // pattern reads "Increase income 20% in mode mission"; an empty pattern gives an empty text.
    return {fmt::format(fmt::runtime(words.pattern), ToText(car.valueSpecialFeatures)), words.icon};
}

}  // namespace nm
