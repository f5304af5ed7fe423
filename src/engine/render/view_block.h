#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace nm {

struct Atmosphere;
struct View;

// The sun's view of what lies ahead of the camera.
struct ShadowView {
    Mat4 projection{1};
    float texelWidth = 0;  // metres

    static ShadowView Ahead(const View& view);
};

// The uniform block of assets/shaders/view.glsl, field for field.
struct ViewBlock {
    ViewBlock(const View& view, const ShadowView& shadow);

    Mat4 viewProjection;
    Mat4 screenToDirection;
    Mat4 toShadowMap;
    Color zenith, middle, horizon, disc;
    Vec4 discDirection;
    Color halo, cloudLight, cloudShade;
    Vec4 sunDirection;
    Color sunLight, skyLight, groundLight, mirroredGround;
    Vec4 fogRange;
    Vec4 bend;

private:
    void SetSky(const Atmosphere& air, double time);
};

}  // namespace nm
