/*
 * Holds a body's settings and motion between the fixed steps. Changes to how it is built raise the
 * revision, which makes its simulated counterpart stale; lighter ones just wake it. Impulses
 * change the velocity at once, while torque waits for the step, where the inertia is known.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/physics_scene.h"

namespace engine {

void RigidBody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    ++_revision;
    // Clears the fields directly, since SetVelocity ignores a body that is kinematic by now.
    Stop();
    WakeUp();
}

void RigidBody::SetUseGravity(bool usesGravity) {
    _usesGravity = usesGravity;
    WakeUp();
}

void RigidBody::SetMass(float kilograms) {
    _mass = kilograms;
    ++_revision;
}

void RigidBody::SetDrag(float drag) {
    _drag = drag;
    WakeUp();
}

void RigidBody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    WakeUp();
}

void RigidBody::SetFrozenAxes(FrozenAxes axes) {
    _frozenAxes = axes;
    ++_revision;
    WakeUp();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    _velocity = velocity;
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    _angularVelocity = velocity;
    WakeUp();
}

// With a step of 0.02 seconds, a force of 100 on a mass of 2 adds a speed of 1.
void RigidBody::AddForce(Vec3 force) { AddImpulse(force * Time::FixedDelta); }

void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse / _mass); }

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    if (_isKinematic) return;
    _torqueImpulse += impulse;
    WakeUp();
}

void RigidBody::Sleep() {
    // Does not go through SetVelocity, which would wake the body.
    Stop();
    _isSleeping = true;
}

void RigidBody::OnAttach() {
    // This body may now be nearer to them than the one they had.
    for (const Handle<Collider>& collider : Owner().GetAllInChildren<Collider>()) collider->FindBody();
}

void RigidBody::OnEnable() {
    ++_revision;
    WakeUp();
    PhysicsScene::Current().Add(*this);
}

void RigidBody::OnDisable() {
    Stop();
    PhysicsScene::Current().Remove(*this);
}

void RigidBody::Stop() { _velocity = _angularVelocity = _torqueImpulse = {}; }

} // namespace engine
