#pragma once

#include "engine/render/texture.h"

// Tiling pictures that darken the colours of a road's vertices.
namespace nm::RoadTextures {

// The metres that one tile covers. A piece's length is a whole number of tiles.
inline const Vec2 AsphaltTile{9.5f, 25};
inline const Vec2 GroundTile{7, 12.5f};
// Windows across and up a tile of the facade.
constexpr int FacadeWindows = 32;

TexturePtr asphalt();
TexturePtr ground();
// An office wall by night. Its top left corner is bare wall.
TexturePtr facade();

}  // namespace nm::RoadTextures
