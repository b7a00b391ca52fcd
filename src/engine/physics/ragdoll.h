#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

/// Makes a ragdoll of a human skeleton whose bones already carry their colliders. Each such bone gets a kinematic
/// body with its share of `mass`, and a joint with a human range to the nearest such bone above it. Bones are
/// known by the start of their names ("root", "spine", "head", "upperleg", "lowerarm" and so on); they are not
/// rotated in the bind pose, in which the figure faces +Z.
///
/// Returns the bodies, parents first. To let the figure fall, stop its animation and make them dynamic.
std::vector<Handle<RigidBody>> AddRagdoll(Object& figure, float mass = 70);

} // namespace engine
