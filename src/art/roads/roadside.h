#pragma once

#include <vector>

#include "art/roads/prop.h"
#include "art/roads/terrain.h"
#include "engine/base/random.h"

namespace nm {

// Stands the props of one piece on its ground, and merges them into a few meshes by how they are drawn.
class Roadside {
public:
    Roadside(const RoadStyle& style, PropLibrary& props, const Terrain& terrain, bool hasTunnel, Random& random)
        : style(style), props(props), terrain(terrain), hasTunnel(hasTunnel), random(random) {}

    // Adds what the recipe lists under "place", then what it lists under "scatter".
    void Furnish(const Json& recipe);

    DetailMeshes beside;  // near enough to cast shadows on the road
    DetailMeshes beyond;  // these two have no finest level
    DetailMeshes filler;  // half of what is scattered beyond, for a low quality to leave out
    MeshData clutter;     // too small to see from afar
    MeshData signs;
    MeshData facades;
    std::vector<Prop::Light> lights;

private:
    // Ground on which nothing is scattered.
    struct Plot {
        Vec2 middle;
        float radius;
    };

    void Place(const Json& entry);
    void Scatter(const Json& entry);
    bool IsFree(const Vec2& at) const;
    float GroundAt(const Vec2& at) const;
    void Stand(const Prop& prop, const Mat4& placement, Color tint, DetailMeshes& farMeshes);
    void AddSign(const Prop::Sign& sign, const Mat4& placement);

    const RoadStyle& style;
    PropLibrary& props;
    const Terrain& terrain;
    bool hasTunnel;
    Random& random;
    std::vector<Plot> plots;
};

}  // namespace nm
