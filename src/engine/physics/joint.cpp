/*
 * Keeps what a joint ties together and tells the simulation of changes in two strengths. Retie
 * raises the revision and wakes the bodies, for changes that need a new tie; the spring setters
 * only wake them.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_scene.h"

namespace engine {

RigidBody* Joint::OwnBody() const {
    // Kept once found; while there is none, each call looks again.
    if (!_own) _own = Owner().Get<RigidBody>();
    return _own.Get();
}

void Joint::SetConnectedBody(RigidBody* body) {
    // Before the change, so that the body being let go wakes too; TakeHold then wakes the new one.
    WakeBodies();
    _connected = body;
    TakeHold();
}

void Joint::SetAnchor(Vec3 anchor) {
    _anchor = anchor;
    TakeHold();
}

void Joint::Retie() {
    ++_revision;
    WakeBodies();
}

void Joint::WakeBodies() const {
    if (RigidBody* own = OwnBody()) own->WakeUp();
    if (_connected) _connected->WakeUp();
}

void Joint::OnEnable() {
    Retie();
    PhysicsScene::Current().Add(*this);
}

void Joint::OnDisable() {
    WakeBodies();
    PhysicsScene::Current().Remove(*this);
}

void Joint::TakeHold() {
    // Fixes the tie at the present poses, so both objects must be in place before this runs.
    if (_connected) _connectedAnchor = _connected->Owner().InverseTransformPoint(Owner().TransformPoint(_anchor));
    Retie();
}

void SpringJoint::SetSpring(JointSpring spring) {
    _spring = spring;
    WakeBodies();
}

void LockedJoint::SetSlack(float slack) {
    _slack = slack;
    Retie();
}

float HingeJoint::Angle() const { return geometry::TwistAngle(Owner().LocalRotation(), _axis); }

void HingeJoint::SetSpring(JointSpring spring, float restAngle) {
    _spring = spring;
    _restAngle = restAngle;
    SetUseSpring(true);
}

void HingeJoint::SetUseSpring(bool usesSpring) {
    _usesSpring = usesSpring;
    WakeBodies();
}

} // namespace engine
