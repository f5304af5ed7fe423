#pragma once

#include "art/roads/road_style.h"

namespace nm {

// The map's far mountains or towers, all around whichever camera draws.
void BuildSkyline(GameObject& parent, const RoadStyle& style);

}  // namespace nm
