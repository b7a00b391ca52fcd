#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

// Routines that move an object from where it is at their first step, which comes after any delay. Like all of the
// library's routines, they end quietly if their target is destroyed.

namespace sequora::VLQLibrary {

using ObjectHandle = engine::Handle<engine::Object>;

// At an even speed

/// These three end exactly on the target, whatever else moves the object.
engine::Routine DOMove(ObjectHandle objectToMove, engine::Vec3 targetPos, float time);
engine::Routine LinearMovementWithDelay(ObjectHandle objectToMove, engine::Vec3 targetPos, float time, float delayTime);
/// It warns if the object is destroyed on the way.
engine::Routine DOLocalMove(ObjectHandle objectToMove, engine::Vec3 targetPos, float time);

engine::Routine LocalLinearMovement(ObjectHandle transform, engine::Vec3 to, float time);
/// In a straight line, with no arc.
engine::Routine Throw(ObjectHandle objectToMove, engine::Vec3 targetPos, float time);
/// Toward wherever `to` is at each step.
engine::Routine LinearMovementUpdated(ObjectHandle transform, ObjectHandle to, engine::Vec3 offset, float time);
/// To the local height that is `screenPercent` (0..1) up the screen, for a parent at the screen's centre.
engine::Routine SmoothMovementRelativeToScreenResolution(ObjectHandle transform, float time, float delay,
                                                         float screenPercent);

// With a slow start and a soft arrival

engine::Routine SmoothMovement(ObjectHandle transform, engine::Vec3 to, float time);
engine::Routine SmoothMovementDelay(ObjectHandle transform, engine::Vec3 to, float time, float delay);
engine::Routine LocalSmoothMovement(ObjectHandle transform, engine::Vec3 to, float time);
engine::Routine LocalSmoothMovementWithDelay(float delayTime, ObjectHandle transform, engine::Vec3 to, float time);
/// Toward wherever `to` is at each step.
engine::Routine SmoothMovementUpdated(ObjectHandle transform, ObjectHandle to, float time);

/// Along an arc from `startPos`, onto which the object jumps at once.
engine::Routine ParabolaMovementTransform(ObjectHandle objectToMove, engine::Vec3 startPos, engine::Vec3 targetPos,
                                          float height, float time);

} // namespace sequora::VLQLibrary
