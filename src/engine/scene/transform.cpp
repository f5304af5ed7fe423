/*
 * Keeps the local pose as the truth and derives the world pose from it on demand. Setters change
 * the local pose and mark the object and its descendants stale; the next read refreshes, going up
 * through stale parents first.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace nm {

void Transform::SetLocalPosition(const Vec3& position) {
    local.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    local.rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    local.scale = scale;
    Invalidate();
}

void Transform::SetPrecisePosition(const PreciseVec3& position) {
    local.position = parent() ? parent()->ToLocal(position) : position;
    Invalidate();
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

Mat4 Transform::MatrixFrom(const PreciseVec3& origin) const {
    return Compose(precisePosition() - origin, rotation(), scale());
}

const Transform* Transform::parent() const {
    return object.parent() ? &object.parent()->transform() : nullptr;
}

PreciseVec3 Transform::ToWorld(const PreciseVec3& point) const {
    return precisePosition() + glm::dquat{rotation()} * (PreciseVec3{scale()} * point);
}

// Undoes ToWorld in reverse order: at position 10 with scale 2 and no turn, 3 goes to 16, and (16
// - 10) / 2 gives 3 again. An axis of zero scale gives 0 instead of a division by zero.
PreciseVec3 Transform::ToLocal(const PreciseVec3& point) const {
    PreciseVec3 result = glm::conjugate(glm::dquat{rotation()}) * (point - precisePosition());
    for (int axis = 0; axis < 3; ++axis) result[axis] = scale()[axis] == 0 ? 0 : result[axis] / scale()[axis];
    return result;
}

void Transform::Refresh() const {
    cachedWorld = local;
    if (const Transform* above = parent()) {
        cachedWorld = {above->ToWorld(local.position), above->rotation() * local.rotation,
                       above->scale() * local.scale};
    }
    stale = false;
    ++version_;
}

void Transform::Invalidate() {
    // Nothing below needs a visit: a child's refresh reads its parent's world pose, so none is
    // fresh under a stale parent.
    if (stale) return;
    stale = true;
    for (GameObject* child : object.children()) child->transform().Invalidate();
}

}  // namespace nm
