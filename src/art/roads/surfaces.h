#pragma once

#include <functional>

#include "engine/render/mesh.h"

namespace nm {

// Adds a sheet of shared vertices. It faces up if its columns run along +X and its rows along +Z.
void AddGrid(MeshData& mesh, int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

// Gives every triangle vertices of its own, with a flat normal and the colour that `colorOf` picks for it.
MeshData Faceted(const MeshData& mesh, const std::function<Color(const Vec3& middle, const Vec3& normal)>& colorOf);

// Whitens whatever faces up and does not glow.
void CoverWithSnow(MeshData& mesh, Color snow);

}  // namespace nm
