#pragma once

#include <vector>

#include "art/roads/prop.h"
#include "engine/render/mesh_renderer.h"

namespace nm {

// The finished looks of one piece, which all its copies share.
struct PieceMeshes {
    struct Part {
        std::string name;
        Layer layer;
        Material material;
        MeshPtr mesh;
        std::vector<MeshRenderer::FarMesh> farMeshes = {};
        MeshPtr shadowMesh = nullptr;  // null if it casts none
        bool receivesShadows = true;
        float detail = 0;
    };

    std::vector<Part> parts;
    std::vector<Prop::Light> lights;
    bool hasTunnel = false;
};

// Makes a piece of the style's map from its recipe. Another seed scatters it differently.
PieceMeshes ComposePiece(const RoadStyle& style, PropLibrary& props, const Json& recipe, bool oneWay, uint64_t seed);

}  // namespace nm
