/*
 * Builds routines that switch or animate physics and navigation behaviours. Those for a radius,
 * size or speed pair a getter with a setter in a Property and leave the frame loop to Animate or
 * AnimateFrom. Those for bodies and loose pieces change the simulation flags or velocities
 * themselves, around a wait or a movement made elsewhere. Handles are tested again after a wait,
 * because the target can be destroyed between frames.
 */
#include "foundation/routines/bodies.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/routines/animate.h"
#include "foundation/routines/movement.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Handle;
using engine::NavAgent;
using engine::NavObstacle;
using engine::RigidBody;
using engine::Routine;
using engine::SphereCollider;
using engine::Vec3;

const Property<SphereCollider, float> SphereRadius{&SphereCollider::Radius, &SphereCollider::SetRadius};
const Property<NavObstacle, float> ObstacleRadius{&NavObstacle::Radius, &NavObstacle::SetRadius};
const Property<NavObstacle, Vec3> ObstacleSize{&NavObstacle::Size, &NavObstacle::SetSize};
const Property<NavAgent, float> AgentSpeed{&NavAgent::Speed, &NavAgent::SetSpeed};

// The two flags are switched together in opposite directions. The earlier gravity setting is not
// remembered, so switching the simulation back on gives gravity even to a body that had none.
void SetSimulated(RigidBody& body, bool isSimulated) {
    body.SetKinematic(!isSimulated);
    body.SetUseGravity(isSimulated);
}

} // namespace

Routine DisableRigidbody(BodyHandle body, float delay) {
    return ActAfter(delay, body, [](RigidBody& target) { SetSimulated(target, false); });
}

Routine SmoothDisableRigidbody(BodyHandle body) {
    constexpr int Frames = 100;
    // After 100 frames 0.95 to the power of 100 is left, about 0.006, so a speed of 10 ends near
    // 0.06. The braking is counted in frames, not seconds, so it takes less time at a higher frame
    // rate.
    constexpr float KeptPerFrame = 0.95f;
    for (int frame = 0; body && frame < Frames; ++frame) {
        body->SetVelocity(body->Velocity() * KeptPerFrame);
        body->SetAngularVelocity(body->AngularVelocity() * KeptPerFrame);
        co_await engine::NextFrame();
    }
}

Routine ParabolaMovement(BodyHandle objectToMove, Vec3 startPos, Vec3 targetPos, float height, float time) {
    if (!objectToMove) co_return;
    // The body is kinematic during the flight, so that forces and gravity do not pull it off the
    // arc.
    SetSimulated(*objectToMove, false);
    co_await ParabolaMovementTransform(objectToMove->Owner(), startPos, targetPos, height, time);
    if (objectToMove) SetSimulated(*objectToMove, true);
}

Routine HideDetailWithDelay(Handle<engine::Object> objectToMove, float deltaY, float time, float delayTime) {
    co_await engine::Seconds(delayTime);
    if (!objectToMove) co_return;
    // Collider and body are both optional; a piece that has neither is still moved.
    if (auto* collider = objectToMove->Get<engine::Collider>()) collider->SetEnabled(false);
    if (auto* body = objectToMove->Get<RigidBody>()) body->SetKinematic(true);
    // The goal is measured from where the piece is after the delay, not when the routine was made.
    // With a deltaY of -2, a piece at height 3 ends at height 1.
    co_await DOMove(objectToMove, objectToMove->Position() + engine::axis::Up * deltaY, time);
}

Routine ChangeSphereColliderRadius(Handle<SphereCollider> sphere, float targetRadius, float time) {
    return Animate(sphere, SphereRadius, {targetRadius, {time}});
}

Routine ChangeNavMeshObstacleRadius(Handle<NavObstacle> obstacle, float targetRadius, float time) {
    return Animate(obstacle, ObstacleRadius, {targetRadius, {time}});
}

Routine ScaleNavMeshObstacleSize(Handle<NavObstacle> obstacle, float time) {
    if (!obstacle) co_return;
    // The present size must be read before AnimateFrom writes zero over it, or there would be no
    // goal to grow back to.
    const Course<Vec3> growth{obstacle->Size(), {time}};
    co_await AnimateFrom(obstacle, ObstacleSize, Vec3(0), growth);
}

Routine SmoothNavAgentSpeed(Handle<NavAgent> agent, float to, float time) {
    // PastOne keeps the loop running at a ratio of exactly 1, where the radius routines would
    // already stop.
    return Animate(agent, AgentSpeed, {to, {time, Ending::PastOne}});
}

} // namespace sequora::VLQLibrary
