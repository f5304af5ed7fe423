/*
 * Fits an orthographic shadow projection to what lies ahead of the camera, then packs camera,
 * atmosphere and shadow values into one uniform block. ShadowView::Ahead comes first, since the
 * ViewBlock constructor needs its projection and texel width. Scalars travel in the spare fourth
 * component of vectors and colours, such as cloud cover beside the middle sky colour.
 */
#include "engine/render/view_block.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/view.h"

namespace nm {
namespace {

// How far towards the sun a caster can stand and still be seen.
constexpr float CasterReach = 120;
constexpr float Unlimited = 1e6f;
constexpr float ShadowDepthBias = 0.0002f;

}  // namespace

ShadowView ShadowView::Ahead(const View& view) {
    const float radius = view.quality.shadowDistance * view.atmosphere.shadowReach * 0.6f;
    const float texel = 2 * radius / view.quality.shadowMapSize;
    const Quat toSunView = glm::conjugate(LookRotation(-view.atmosphere.sunDirection));

    // Moving by whole texels of the world keeps the shadows' edges from crawling.
    const PreciseVec3 camera = glm::dquat{toSunView} * view.origin;
    const PreciseVec3 wanted = camera + PreciseVec3{toSunView * view.forward() * radius * 0.75f};
    // Rounding applies to the absolute position, in doubles, and the camera is subtracted
    // afterwards: with a texel of 0.05, a wanted 10.07 snaps to 10.05, which for a camera at 10
    // leaves 0.05.
    const Vec3 center = glm::round(wanted / double{texel}) * double{texel} - camera;
    // The near plane moves back by CasterReach so that casters outside the box still reach the
    // map.
    const Mat4 box = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                     center.z - radius - CasterReach, center.z + 2 * radius);
    return {box * glm::mat4_cast(toSunView), texel};
}

ViewBlock::ViewBlock(const View& view, const ShadowView& shadow) {
    const Atmosphere& air = view.atmosphere;
    viewProjection = view.viewProjection();
    screenToDirection = glm::inverse(viewProjection);
    toShadowMap = Compose(Vec3{0.5f, 0.5f, 0.5f - ShadowDepthBias}, NoRotation, Vec3{0.5f}) * shadow.projection;
    sunDirection = {Normalized(air.sunDirection), shadow.texelWidth};
    sunLight = air.sunLight.WithAlpha(air.shadowStrength);
    skyLight = air.skyLight;
    groundLight = air.groundLight;
    mirroredGround = air.mirroredGround.WithAlpha(air.ceilingLights);
    const float sight = air.sight > 0 ? air.sight : Unlimited;
    // The floor of 1 prevents a division by zero: fog from 50 to 250 stores 0.005, and a start
    // equal to the end stores 1.
    fogRange = {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 1.f), sight * Atmosphere::SolidShare, sight};
    bend = {air.bend, air.bendStart, 0};
    SetSky(air, view.time);
}

void ViewBlock::SetSky(const Atmosphere& air, double time) {
    const Sky& sky = air.sky;
    zenith = sky.zenith.WithAlpha(sky.stars);
    middle = sky.middle.WithAlpha(sky.cloudCover);
    horizon = sky.horizon.WithAlpha(static_cast<float>(time));
    disc = sky.disc.WithAlpha(std::cos(sky.discRadius * DegToRad));
    // A zero disc direction puts the disc where the sun is.
    discDirection = {Normalized(sky.discDirection == Vec3{0} ? air.sunDirection : sky.discDirection), 0};
    halo = sky.halo;
    cloudLight = sky.cloudLight;
    cloudShade = sky.cloudShade;
}

}  // namespace nm
