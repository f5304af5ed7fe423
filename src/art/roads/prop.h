#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "art/roads/road_style.h"
#include "engine/render/mesh.h"

namespace nm {

// Everything by the road is made three times over: for close by, for further off and for the edge of sight.
constexpr int DetailLevels = 3;
using DetailMeshes = std::array<MeshData, DetailLevels>;

// Something that stands by the road, with its foot at the origin and its front towards -Z.
struct Prop {
    struct Sign {
        Mat4 placement;           // of a unit square in the XY plane
        std::vector<Rect> faces;  // each copy shows one of these
    };
    struct Light {
        Vec3 position;
        Color color;
        float halo;   // metres across
        float reach;  // of its pool on the ground
    };

    DetailMeshes meshes;
    MeshData facades;  // walls that take the facade texture
    std::vector<Sign> signs;
    std::vector<Light> lights;
    Bounds bounds;
};

// The props of assets/roads/props/ in the colours of one style, each made when it is first asked for.
class PropLibrary {
public:
    explicit PropLibrary(const RoadStyle& style);

    // The variants of the prop that `name` names. Throws AssetError.
    const std::vector<Prop>& Variants(const Json& name);

private:
    const RoadStyle& style;
    std::map<std::string, Json> recipes;
    std::map<std::string, std::vector<Prop>> made;
};

}  // namespace nm
