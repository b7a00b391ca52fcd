#pragma once

#include "engine/scene/routine.h"

#include <functional>

namespace sequora::VLQLibrary {

/// Calls `function` at once and then every frame with a value on its way; the last call passes exactly `to`.
engine::Routine Float(float from, float to, float duration, std::function<void(float)> function);

/// Slows the game to the time scale `limit`, holds it there for about `time` real seconds, and speeds it up to 1.
engine::Routine SlowMotion(float time, float limit);

} // namespace sequora::VLQLibrary
