#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"

namespace nm {

// An invented application, from assets/data/house_ads.json.
struct HouseProduct {
    std::string id;  // in the store
    std::string name;
    std::string maker;
    std::string tagline;
    std::string action;
    std::string picture;
    float rating = 0;
    Color top, bottom;

    std::string icon() const { return picture + "_icon"; }
};

// Never empty.
const std::vector<HouseProduct>& HouseProducts();

}  // namespace nm
