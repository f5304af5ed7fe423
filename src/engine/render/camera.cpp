/*
 * Converts between world, camera and screen through a Lens, and keeps enabled cameras in a Roster
 * whose newest is the main one. WorldToViewport and ViewportToWorld undo each other, so a change
 * to one needs its match in the other.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/roster.h"

namespace nm {
namespace {

// Half the width and height of the view, one metre ahead.
Vec2 HalfView(const Lens& lens) {
    return Vec2{Screen::aspect(), 1} * std::tan(lens.fieldOfView * DegToRad / 2);
}

}  // namespace

Mat4 Lens::Projection(float aspect) const {
    Mat4 projection = glm::perspectiveLH_NO(fieldOfView * DegToRad, aspect, nearPlane, farPlane);
    // The third column is multiplied by z, which the division by w takes out again, so the shift
    // is the same at all depths. A shift of 0.3 puts the centre at 0.65 of the width.
    projection[2] += Vec4{shift, 0, 0};
    return projection;
}

Camera* Camera::main() {
    return Roster<Camera>::newest();
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 local = transform().InverseTransformDirection(PreciseVec3{point} - transform().precisePosition());
    // Keeps a point level with the camera from dividing by zero. Points behind keep their negative
    // z, by which callers can tell them.
    const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    return {(Vec2{local} / (HalfView(lens) * depth) + lens.shift + 1.f) / 2.f, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec2 across = (Vec2{point} * 2.f - 1.f - lens.shift) * HalfView(lens);
    return transform().position() + transform().TransformDirection(Vec3{across, 1} * point.z);
}

void Camera::OnEnable() {
    Roster<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(*this);
}

}  // namespace nm
