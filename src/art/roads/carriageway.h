#pragma once

#include "art/roads/road_style.h"
#include "engine/render/mesh.h"

namespace nm {

// The asphalt of one piece. The markings are strips of the same sheet, so they can neither flicker nor sink on a
// crest. `seed` places the wear.
MeshData Asphalt(const RoadStyle& style, bool oneWay, bool fine, float seed);

// The map's rail or wall along both edges, without its posts.
MeshData Barriers(const RoadStyle& style, int cuts);

}  // namespace nm
