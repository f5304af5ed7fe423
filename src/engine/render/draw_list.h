#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nm {

struct View;

// One draw call.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    const std::vector<Mat4>* instances = nullptr;
    float distance = 0;
    bool receivesShadows = false;
};

// What a view has to draw, culled and in order.
struct DrawList {
    std::vector<DrawItem> opaque;    // near to far, so that hidden pixels are never shaded
    std::vector<DrawItem> backdrop;  // by their materials' order
    std::vector<DrawItem> blended;   // far to near
    std::vector<DrawItem> casters;

    // `shadowProjection` is null when there are no shadows.
    static DrawList Collect(const View& view, const Mat4* shadowProjection);
};

}  // namespace nm
