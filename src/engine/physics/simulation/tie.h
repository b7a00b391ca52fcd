#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/simulation/dynamic_body.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

/// A Joint while it has a dynamic body to act on.
class Tie {
public:
    static bool IsNeeded(const Joint& joint);
    Tie(btDynamicsWorld& world, Joint& joint);
    ~Tie();

    bool IsFor(const Joint& joint) const { return _joint == &joint; }
    /// The joint or one of its ends has changed. It must then go before its bodies do.
    bool IsStale() const;

    void BeginStep();
    void BeginSubstep(float share, float seconds);

private:
    class Drive;

    /// One side: a dynamic body, or else a stand-in that follows an object.
    struct End {
        End(btDynamicsWorld& world, const RigidBody* body, Object& object);
        btRigidBody& Body() { return Dynamic ? Dynamic->Body() : StandIn->Body(); }
        btTransform ToLocal(Vec3 point, Quat rotation) const;
        bool IsStale(const RigidBody* body) const;

        Handle<Object> Followed;
        DynamicBody* Dynamic;
        std::optional<Mover> StandIn;
    };

    void Link(Vec3 connectedPoint, Quat connectedRotation, Quat ownRotation);
    void TieLocked(const LockedJoint& joint);
    void TieHinge(const HingeJoint& joint);
    void TieLimb(const LimbJoint& joint);
    void AddDrive(btRigidBody& body);
    void DriveSpring(const SpringJoint& joint, float seconds);
    void DriveHinge(const HingeJoint& joint, float seconds);

    btDynamicsWorld& _world;
    Handle<Joint> _joint;
    int _revision;
    End _own;
    End _connected;
    std::unique_ptr<btGeneric6DofSpring2Constraint> _link;
    std::unique_ptr<Drive> _drive;
    /// Smoothed, because the game moves the anchor by frames and not by steps.
    Vec3 _anchorVelocity;
};

} // namespace engine
