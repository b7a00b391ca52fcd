#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

// Routines that turn an object. Targets are Euler angles in degrees.

namespace sequora::VLQLibrary {

using ObjectHandle = engine::Handle<engine::Object>;

// Each axis the shortest way round

engine::Routine DORotate(ObjectHandle objectToRotate, engine::Vec3 targetRotate, float time);
engine::Routine DOLocalRotate(ObjectHandle objectToRotate, engine::Vec3 targetRotate, float time);
engine::Routine RotateEulerDelay(ObjectHandle objectToRotate, engine::Vec3 targetRotate, float time, float delay);
engine::Routine RotateLocalEulerDelay(ObjectHandle objectToRotate, engine::Vec3 targetRotate, float time, float delay);

// Each axis by its number, from 350 down to 10, stopping once the angles are within `accuracy` of the target

engine::Routine rotateByTime(ObjectHandle objectToRotate, engine::Vec3 targetRotate, float time, float accuracy);
engine::Routine rotateLocalEulerByTime(ObjectHandle objectToRotate, engine::Vec3 targetRotate, float time,
                                       float accuracy);
engine::Routine RotateLocalEulerWithDelay(ObjectHandle objectToRotate, engine::Vec3 targetRotate, float time,
                                          float delayTime, float accuracy);

// Spins

/// At `speed` degrees a second; however long it ran, it comes to rest `speed` degrees from where it began.
engine::Routine RotateAroundY(ObjectHandle transform, float speed, float time);
engine::Routine RotateAroundZ(ObjectHandle transform, float speed, float time);
/// `times` turns, weighted for each axis by `rotation`. It ends exactly as it began.
engine::Routine RotateAroundAxisForAWhile(ObjectHandle objectToRotate, float time, float times, engine::Vec3 rotation);
/// One somersault.
engine::Routine Rotate(ObjectHandle obj, float duration);
/// Half an orbit about the vertical through the centre.
engine::Routine RotateAroundObject(ObjectHandle cameraTransform, ObjectHandle centerTransform, float time);
/// Keeps facing the target for that long.
engine::Routine LookAtUpdated(ObjectHandle looker, ObjectHandle target, engine::Vec3 offset, float time);

} // namespace sequora::VLQLibrary
