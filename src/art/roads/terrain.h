#pragma once

#include "art/roads/road_style.h"
#include "engine/render/mesh.h"

namespace nm {

// The ground on both sides of one piece. Whatever the piece does in between, both its ends have the map's outline.
class Terrain {
public:
    static constexpr float WaterLevel = -3;  // metres

    Terrain(const RoadStyle& style, const Json& piece, float seed);

    // Of the mesh, which is coarser than the land it stands for.
    float HeightAt(float x, float z) const;
    bool IsUnderWater(float x, float z) const { return hasWater && HeightAt(x, z) < WaterLevel + 0.6f; }

    MeshData Ground() const;
    // Empty on a dry piece.
    MeshData Water() const;

private:
    // Noise that all pieces share at their ends.
    float Swell(float x, float z, float wavelength) const;
    float LandAt(float x, float z) const;
    Color ColorAt(const Vec3& point, const Vec3& normal) const;

    const RoadStyle& style;
    float seed;
    Curve rise;    // by the distance from the centre line
    Curve relief;  // the same
    Vec2 banks;    // the height of a hill, or the depth of a hollow, to the left and to the right
    bool hasRiver;
    bool hasWater;
};

}  // namespace nm
