#pragma once

#include "engine/scene/routine.h"

#include <functional>
#include <string>

/// The game's timed routines. A starter only makes its routine, which a behaviour then runs as its own:
///
///     StartRoutine(VLQLibrary::DelayedCall([this] { Close(); }, GlobalConstants::AnimationDuration05));
///
/// Times are seconds of game time unless a starter says otherwise.
namespace sequora::VLQLibrary {

/// Waits, then acts; never inside the call that starts it. If it is stopped first, it says so in the log.
engine::Routine DelayedCall(std::function<void()> action, float seconds);

} // namespace sequora::VLQLibrary

namespace sequora::BehaviourDelayExtensions {

/// DelayedCall, whose log line begins with `nameOfClass` if there is one.
engine::Routine DoAfterSeconds(std::function<void()> action, float seconds, std::string nameOfClass = {});

} // namespace sequora::BehaviourDelayExtensions
