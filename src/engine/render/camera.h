#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nm {

// The optics of a view.
struct Lens {
    float fieldOfView = 60;  // vertical
    float nearPlane = 0.3f;
    float farPlane = 1500;
    // Slides the picture without turning the camera, in half screens: (0.3, 0) puts what it looks at right of centre.
    Vec2 shift{0};

    Mat4 Projection(float aspect) const;
};

// Looks along its object's +Z. The screen shows what the one enabled last sees.
class Camera : public Component {
public:
    // Null while no camera is enabled.
    static Camera* main();

    Lens lens;
    LayerMask cullingMask = AllLayers;
    // By layer; 0 stands for the far plane.
    std::array<float, LayerCount> layerCullDistances{};

    // x and y run 0..1 from the bottom left of the screen; z is the distance ahead of the camera.
    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nm
