#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class DynamicBody;

enum class Motion {
    Dynamic,   ///< Physics moves the object, smoothly between the fixed steps.
    Kinematic, ///< The game moves the object, and it pushes dynamic bodies aside.
};

/// World axes along or about which a dynamic body stays put.
struct FrozenAxes {
    glm::bvec3 Position{false};
    glm::bvec3 Rotation{false};
};

/// Makes one body of the solid colliders on its object and below, down to the next rigid body. Setting the pose of
/// a dynamic body's object, or of an ancestor, teleports it.
class RigidBody final : public Behaviour {
public:
    explicit RigidBody(Motion motion = Motion::Dynamic, float mass = 1)
        : _isKinematic(motion == Motion::Kinematic), _mass(mass) {}

    bool IsKinematic() const { return _isKinematic; }
    /// A body that becomes kinematic loses its velocity.
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return _usesGravity; }
    void SetUseGravity(bool usesGravity);
    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    /// The share of its speed that the body loses per second. Any size is stable.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    void SetFrozenAxes(FrozenAxes axes);

    // A kinematic body ignores these.

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second about each world axis.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);
    /// Acts for one fixed step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);

    /// A dynamic body that has come to rest costs nothing until something disturbs it.
    bool IsSleeping() const { return _isSleeping; }
    void Sleep();
    void WakeUp() { _isSleeping = false; }

private:
    friend class Collider;
    friend class DynamicBody;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Stop();

    bool _isKinematic;
    bool _usesGravity = true;
    bool _isSleeping = false;
    float _mass;
    float _drag = 0;
    float _angularDrag = 0.05f;
    FrozenAxes _frozenAxes;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 _torqueImpulse;
    /// Counts the changes after which the simulation must build the body anew.
    int _revision = 0;
    DynamicBody* _simulated = nullptr;
};

} // namespace engine
