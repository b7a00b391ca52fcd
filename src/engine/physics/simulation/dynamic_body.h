#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/solid.h"

namespace engine {

/// A RigidBody while it is dynamic. Its frame has the object's rotation and lies at the centre of mass.
class DynamicBody final : public Solid {
public:
    DynamicBody(btDynamicsWorld& world, RigidBody& source);
    ~DynamicBody();
    /// Null for a null or kinematic body.
    static DynamicBody* Of(const RigidBody* source) { return source ? source->_simulated : nullptr; }

    /// Its source is gone or has changed beyond what this can follow. Nothing else may be called then.
    bool IsStale() const;
    bool IsAwake() const { return !_source->IsSleeping(); }
    void WakeUp();
    /// Whether it might touch something of that layer and extent within the step.
    bool MayMeet(Layer layer, const geometry::Extent& bounds) const {
        return _reach.Overlaps(bounds) && _meets.Has(layer);
    }
    const geometry::Extent& Reach() const { return _reach; }
    /// The frame of the object as it now stands, which joints are laid out in.
    btTransform FrameOfObject() const;
    int Depth() const;

    /// Takes over what the game has set since the last step.
    void BeginStep();
    void ApplyGravityAndDrag(float seconds);
    void EndStep();

    void FollowTeleport();
    /// Puts the object between its last two simulated poses. Parents must come first.
    void Show();

private:
    std::shared_ptr<btCollisionShape> GatherShape();
    void SetUpMotion();
    bool IsWhereShown() const;
    void NoteShownPose();

    Handle<RigidBody> _source;
    int _revision;
    Vec3 _scale;
    Layer _layer;
    LayerMask _meets;
    Vec3 _centerOfMass; ///< From the object, along its axes, in metres.
    Vec3 _size;
    geometry::Extent _reach;
    btTransform _previous;
    bool _isShownAtRest = false;
    Vec3 _shownPosition;
    Quat _shownRotation;
};

} // namespace engine
