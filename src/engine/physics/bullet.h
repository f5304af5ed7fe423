/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

// Private to this folder: no other room sees the physics library.

#include <btBulletDynamicsCommon.h>

#include "engine/scene/transform.h"

namespace nm {

inline btVector3 ToBullet(const PreciseVec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const PreciseVec3& position, const Quat& rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}

// The transform's scale is left out, so shapes keep the size they were built with.
inline btTransform ToBullet(const Transform& transform) {
    return ToBullet(transform.precisePosition(), transform.rotation());
}

inline PreciseVec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet's constructor takes w last and glm's takes it first, so the order changes on the way in
// and out.
inline Quat FromBullet(const btQuaternion& rotation) {
    return Quat{glm::dquat{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

}  // namespace nm
