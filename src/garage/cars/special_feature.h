#pragma once

#include <string>

namespace nm {

struct CarModel;

// A car's special feature in words, with the name of its drawing. Both are empty for a car that has none.
struct SpecialFeature {
    std::string text;
    std::string icon;
};

SpecialFeature DescribeSpecialFeature(const CarModel& car);

}  // namespace nm
