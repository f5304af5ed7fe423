/*
 * Mesh helpers that the skyline, the ground and the tunnel share. AddGrid appends to a mesh,
 * Faceted returns a new one with split vertices, and CoverWithSnow recolours in place by the
 * vertex normals, which must therefore be set before it runs.
 */
#include "art/roads/surfaces.h"

namespace nm {

void AddGrid(MeshData& mesh, int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here = static_cast<uint32_t>(mesh.vertices.size());
            // On row 0 this may wrap below zero, but it is not used until a row lies before it.
            const uint32_t before = here - columns;
            mesh.vertices.push_back(vertexAt(column, row));
            if (row == 0 || column == 0) continue;
            mesh.indices.insert(mesh.indices.end(), {before - 1, here - 1, here, before - 1, here, before});
        }
    }
}

MeshData Faceted(const MeshData& mesh, const std::function<Color(const Vec3&, const Vec3&)>& colorOf) {
    MeshData facets;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]].position; };
        const Vec3 across = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Triangles without area have no normal to compute. Tunnel::Hill relies on their being
        // dropped here.
        if (glm::length(across) < 1e-8f) continue;
        const Vec3 normal = glm::normalize(across);
        const Color color = colorOf((corner(0) + corner(1) + corner(2)) / 3.f, normal);
        for (const int which : {0, 1, 2}) {
            facets.indices.push_back(static_cast<uint32_t>(facets.vertices.size()));
            facets.vertices.push_back({.position = corner(which), .normal = normal, .color = color});
        }
    }
    return facets;
}

void CoverWithSnow(MeshData& mesh, Color snow) {
    for (Vertex& vertex : mesh.vertices) {
        if (vertex.finish.b > 0) continue;
        const Color color = vertex.color.ToColor();
        // Halfway, at a normal.y of 0.46, the colour is half snow. The old alpha is kept, since
        // the skyline stores its haze there.
        vertex.color = Lerp(color, snow.WithAlpha(color.a), SmoothStep(0.3f, 0.62f, vertex.normal.y));
    }
}

}  // namespace nm
