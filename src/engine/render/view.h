#pragma once

#include <vector>

#include "engine/base/time.h"
#include "engine/render/renderer.h"

namespace nm {

class FacingRenderer;
class MeshRenderer;

// Everything that goes into one picture of the world. It is drawn with `origin` as the world's zero.
struct View {
    PreciseVec3 origin{0};
    Quat rotation = NoRotation;
    Lens lens;
    Size size{1};
    LayerMask cullingMask = AllLayers;
    std::array<float, LayerCount> layerCullDistances{};

    Atmosphere atmosphere;
    bool showsSky = true;
    double time = Time::now();  // seconds on the clock, by which the clouds drift and the rain falls
    RenderQuality quality;

    std::vector<MeshRenderer*> meshes;
    std::vector<FacingRenderer*> facing;

    // What the camera sees of the loaded scenes.
    static View Through(const Camera& camera, Size size);

    Vec3 forward() const { return rotation * Axis::Forward; }
    Vec3 Relative(const PreciseVec3& point) const { return point - origin; }
    float aspect() const { return static_cast<float>(size.x) / size.y; }
    Mat4 viewProjection() const { return lens.Projection(aspect()) * glm::mat4_cast(glm::conjugate(rotation)); }
};

}  // namespace nm
