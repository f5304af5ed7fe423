#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nm {

// What a WayPointController is made from.
struct WaypointPath {
    std::string name;
    std::vector<Vec3> points;
    float radius = 20;  // metres
    bool looped = false;
};

// The paths of assets/roads/paths.json, in its order. Throws AssetError.
std::vector<WaypointPath> LoadWaypointPaths();

}  // namespace nm
