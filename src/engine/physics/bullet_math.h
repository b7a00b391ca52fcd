/*
 * Converts vectors, rotations and transforms between the engine's types and Bullet's, and blends
 * two transforms.
 */
#pragma once

#include "engine/core/math.h"

#include <LinearMath/btTransform.h>

/// Bullet's formulas do not care about handedness, so values cross unchanged.
namespace engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
// Quat takes w first, whereas Bullet takes it last.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// Turns and moves separately, so the result stays a pure rotation and offset; t is not clamped,
// with 0 giving `from` and 1 giving `to`.
inline btTransform Blend(const btTransform& from, const btTransform& to, float t) {
    return btTransform(from.getRotation().slerp(to.getRotation(), t), from.getOrigin().lerp(to.getOrigin(), t));
}

} // namespace engine
