#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

/// Ties a point of its object to a connected body, while it is running and one of the two is dynamic. Two dynamic
/// bodies so tied do not collide with each other. It may be reconnected at any time.
class Joint : public Behaviour {
public:
    /// The rigid body on its own object. May be null, which acts like a kinematic one.
    RigidBody* OwnBody() const;
    RigidBody* ConnectedBody() const { return _connected.Get(); }
    /// Null lets go.
    void SetConnectedBody(RigidBody* body);
    /// In the object's own space.
    Vec3 Anchor() const { return _anchor; }
    void SetAnchor(Vec3 anchor);
    /// The point of the connected body, in its space, that lay at the anchor when either was last set.
    Vec3 ConnectedAnchor() const { return _connectedAnchor; }

    /// Counts the changes after which the simulation must tie it anew.
    int Revision() const { return _revision; }

protected:
    void Retie();
    void WakeBodies() const;

private:
    void OnEnable() final;
    void OnDisable() final;
    void TakeHold();

    Handle<RigidBody> _connected;
    mutable Handle<RigidBody> _own;
    Vec3 _anchor;
    Vec3 _connectedAnchor;
    int _revision = 0;
};

/// Force per metre and per metre a second; on a hinge, torque per radian and per radian a second.
struct JointSpring {
    float Spring = 0;
    float Damper = 0;
};

/// Draws the connected body's centre to the anchor, and feels nothing back: a hand that carries something.
/// The default lifts a person.
class SpringJoint final : public Joint {
public:
    explicit SpringJoint(JointSpring spring = {6000, 400}) : _spring(spring) {}

    JointSpring Spring() const { return _spring; }
    void SetSpring(JointSpring spring);

private:
    JointSpring _spring;
};

/// Pins the connected body at the anchor, about which it may still turn.
class LockedJoint final : public Joint {
public:
    /// How far, in metres along each axis, the pinned point may stray.
    float Slack() const { return _slack; }
    void SetSlack(float slack);

private:
    float _slack = 0;
};

struct AngleRange {
    float Min = 0;
    float Max = 0;
};

/// Lets its object's body only swing about an axis through the anchor, against the connected body or, with none,
/// the world. Angles count from the object's local rotation of zero, and stay within -180..180.
class HingeJoint final : public Joint {
public:
    explicit HingeJoint(AngleRange limits = {-170, 170}, Vec3 axis = axis::Up) : _limits(limits), _axis(axis) {}

    AngleRange Limits() const { return _limits; }
    Vec3 Axis() const { return _axis; }
    float Angle() const;

    /// Also puts the spring in use; while it is, it swings the body to `restAngle`.
    void SetSpring(JointSpring spring, float restAngle = 0);
    JointSpring Spring() const { return _spring; }
    float RestAngle() const { return _restAngle; }
    bool UsesSpring() const { return _usesSpring; }
    void SetUseSpring(bool usesSpring);

private:
    AngleRange _limits;
    Vec3 _axis;
    JointSpring _spring;
    float _restAngle = 0;
    bool _usesSpring = false;
};

/// How far a limb may turn from the pose in which it and its connected body are rotated alike.
struct LimbFreedom {
    Vec3 Along;  ///< The limb's direction.
    Vec3 Toward; ///< Where a positive bend takes it; at right angles to Along.
    AngleRange Bend;
    float Spread = 0;   ///< To either side of the bend; under 90.
    float Twist = 0;    ///< Either way about Along.
    float Friction = 0; ///< The torque that it takes to turn the joint at all.
};

/// A ragdoll's joint. If the limb comes loose beyond its limits, they widen to take that pose in.
class LimbJoint final : public Joint {
public:
    explicit LimbJoint(const LimbFreedom& freedom) : _freedom(freedom) {}

    const LimbFreedom& Freedom() const { return _freedom; }

private:
    LimbFreedom _freedom;
};

} // namespace engine
