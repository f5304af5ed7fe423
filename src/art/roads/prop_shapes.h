#pragma once

#include <cstdint>

#include "art/roads/prop.h"

namespace nm {

// One solid part of a prop's recipe at a level of detail. The same seed gives the same outline at every level.
MeshData PropShape(const Json& part, const RoadStyle& style, int level, uint64_t seed);

// An office block of a size within the part's ranges, with set-backs and a lit crown.
void AddTower(Prop& prop, const Json& part, const RoadStyle& style, uint64_t seed);

}  // namespace nm
