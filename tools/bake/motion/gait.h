#pragma once

#include "bake/motion/body_controls.h"

namespace bake::motion {

/// Adds walking or running on the spot to a keyed pose: while a foot is down it moves back at exactly the gait's speed.
/// `time` is in seconds of a clip that lasts `length`.
void AddGait(BodyControls& body, float time, float length);

/// When a foot comes down, in seconds.
std::vector<float> Footfalls(const BodyControls& body, float length);

} // namespace bake::motion
