#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

// Routines that change an object's local scale.

namespace sequora::VLQLibrary {

using ObjectHandle = engine::Handle<engine::Object>;

/// Evenly on all axes, starting from the scale along X.
engine::Routine DOScale(ObjectHandle transform, float targetScale, float time);
engine::Routine LocalScale(ObjectHandle transform, engine::Vec3 to, float time);

// A pop swells to a tenth above the normal scale in the first half of its time. The normal scale is the one that
// the object has after any delay.

/// Swells and returns. With `oneAsNormal` the normal scale is 1, so that pops which overlap do not add up.
engine::Routine PopScale(ObjectHandle transform, float time, bool oneAsNormal);
engine::Routine PopScaleDelay(ObjectHandle transform, float time, float delay, bool oneAsNormal);
/// Swells and vanishes.
engine::Routine PopScaleToZero(ObjectHandle transform, float time);
engine::Routine PopScaleToZeroDelay(ObjectHandle transform, float time, float delay);
/// Swells out of nothing and settles. An object that had vanished settles at 1.
engine::Routine PopScaleFromZero(ObjectHandle transform, float time);
engine::Routine PopScaleFromZeroDelay(ObjectHandle transform, float time, float delay);

} // namespace sequora::VLQLibrary
