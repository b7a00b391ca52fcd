#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class NavAgent;
class NavObstacle;
class RigidBody;
class SphereCollider;
} // namespace engine

// Routines that work on rigid bodies, colliders and walkers.

namespace sequora::VLQLibrary {

using BodyHandle = engine::Handle<engine::RigidBody>;

/// Takes the body out of the simulation after the delay.
engine::Routine DisableRigidbody(BodyHandle body, float delay);
/// Brakes it nearly to rest over a hundred frames.
engine::Routine SmoothDisableRigidbody(BodyHandle body);
/// Carries the body along an arc, and then lets it fall.
engine::Routine ParabolaMovement(BodyHandle objectToMove, engine::Vec3 startPos, engine::Vec3 targetPos, float height,
                                 float time);
/// Takes a loose piece out of the simulation and moves it up or down, as into the ground.
engine::Routine HideDetailWithDelay(engine::Handle<engine::Object> objectToMove, float deltaY, float time,
                                    float delayTime);
engine::Routine ChangeSphereColliderRadius(engine::Handle<engine::SphereCollider> sphere, float targetRadius,
                                           float time);

engine::Routine ChangeNavMeshObstacleRadius(engine::Handle<engine::NavObstacle> obstacle, float targetRadius,
                                            float time);
/// Grows it from nothing to the size that it has.
engine::Routine ScaleNavMeshObstacleSize(engine::Handle<engine::NavObstacle> obstacle, float time);
engine::Routine SmoothNavAgentSpeed(engine::Handle<engine::NavAgent> agent, float to, float time);

} // namespace sequora::VLQLibrary
