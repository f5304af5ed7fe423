/*
 * Scales the bend that callers set and hands it to the current environment's atmosphere, while
 * CurvedTransform shifts single objects each frame by the same stored curvature.
 */
#include "race/camera/curved_world.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"

namespace nm {
namespace {

constexpr float LeastDistance = 10;  // metres

}  // namespace

void CurvedWorld::SetCurvedValue(Vec2 value) {
    Curvature = value;
    // A scale of zero leaves the value as it is instead of dividing by it; at 1000, a value of 2
    // becomes 0.002.
    curvature_ = CurvatureScaleUnit == 0 ? value : value / CurvatureScaleUnit;
    Apply();
}

void CurvedWorld::SetDistanceValue(float metres) {
    distance = std::max(metres, LeastDistance);
    shaderDistance = metres;
    Apply();
}

void CurvedWorld::UseCurvedWorld(bool use) {
    useCurved_ = use;
    SetCurvedValue(use ? Curvature : Vec2{0});
}

void CurvedWorld::Apply() const {
    Environment* environment = Environment::current();
    if (!environment) return;
    environment->atmosphere.bend = useCurved_ ? curvature_ : Vec2{0};
    environment->atmosphere.bendStart = shaderDistance;
}

void CurvedTransform::Update() {
    const CurvedWorld* world = CurvedWorld::Instance();
    if (!world || !world->useCurved() || !Camera::main()) return;
    const float depth = std::abs(transform().position().z - Camera::main()->transform().position().z);
    const float beyond = std::max(depth - world->Distance(), 0.f);
    // Starting from the original position keeps the shift from adding up over the frames. With a
    // curvature of 0.002 and 50 metres beyond, it is 0.002 * 50 * 50 = 5 metres.
    transform().SetLocalPosition(originalPos + Vec3{world->curvature() * beyond * beyond, 0});
}

}  // namespace nm
