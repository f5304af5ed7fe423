#pragma once

#include <array>

#include "core/data/catalogues/car_data.h"

namespace nm {

// One of a car's four statistics, as the garage shows it.
struct CarStatistic {
    ExtraPowerType type;
    const char* name;  // of its upgrade item
    const char* icon;
    float (CarModel::*value)() const;
    float fullBar;  // the value that fills the bar

    float Of(const CarModel& car) const { return (car.*value)(); }
};

// In the order of ExtraPowerType.
inline constexpr std::array CarStatistics{
    CarStatistic{ExtraPowerType::Power, "power", "stat_power", &CarModel::power, 90},
    CarStatistic{ExtraPowerType::Steering, "steering", "stat_steering", &CarModel::steering, 100},
    CarStatistic{ExtraPowerType::Handling, "handling", "stat_handling", &CarModel::handling, 120},
    CarStatistic{ExtraPowerType::Braking, "braking", "stat_braking", &CarModel::braking, 100},
};

// A statistic's place in the table; past its end for None.
constexpr size_t StatisticIndex(ExtraPowerType type) {
    return static_cast<size_t>(type) - 1;
}

}  // namespace nm
