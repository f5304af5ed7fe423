#pragma once

#include "art/roads/road_piece.h"
#include "art/roads/road_style.h"
#include "engine/render/mesh.h"

// The tunnel that a piece may have. Lengths are metres.
namespace nm::Tunnel {

constexpr float From = RoadLayout::PieceLength / 6;
constexpr float To = RoadLayout::PieceLength - From;
constexpr float HalfWidth = RoadLayout::Width / 2 + 1;
constexpr float Height = 8.8f;

bool Contains(const Vec3& point);

// The lining, its lamps and both portals.
MeshData Bore(const RoadStyle& style, bool fine);
// The hill over it, and how high that is.
MeshData Hill(const RoadStyle& style, float seed);
float HillHeightAt(float x, float z);

// Replaces the daylight on whatever is inside with the tunnel's own.
void Light(MeshData& mesh, const RoadStyle& style);

}  // namespace nm::Tunnel
