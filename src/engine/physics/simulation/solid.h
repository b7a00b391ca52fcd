#pragma once

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

class btDynamicsWorld;

namespace engine {

/// A collider's present shape and pose, as Bullet wants them.
struct SolidShape {
    /// A mesh comes as the box around it.
    static SolidShape OfHull(const Collider& collider);
    static SolidShape Of(const Collider& collider);
    /// Brings the pose up to date; false if the collider no longer has this shape.
    bool Follow(const Collider& collider);

    std::shared_ptr<btCollisionShape> Shape;
    btTransform Pose;
    Vec3 Dimensions;
};

/// Base of what stands in Bullet's world, from Enter until it is destroyed.
class Solid {
public:
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static const Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }
    btRigidBody& Body() { return *_body; }
    /// Which of its colliders a contact point belongs to. May be null.
    Collider* ColliderAt(Vec3 point) const;

protected:
    explicit Solid(btDynamicsWorld& world) : _world(world) {}
    ~Solid();

    /// Without mass, it is moved only from outside.
    void Enter(std::shared_ptr<btCollisionShape> shape, const btTransform& pose, float mass, Layer layer,
               LayerMask meets);
    void Place(const btTransform& pose);

    std::vector<Handle<Collider>> _colliders;

private:
    btDynamicsWorld& _world;
    std::shared_ptr<btCollisionShape> _shape;
    std::optional<btRigidBody> _body;
};

/// Stands in for something that the game moves or never moves: a collider near a dynamic body, or one end of a joint.
/// It glides to each new pose over the step, so that what it touches feels its speed.
class Mover final : public Solid {
public:
    /// One that touches nothing.
    Mover(btDynamicsWorld& world, const btTransform& pose);
    Mover(btDynamicsWorld& world, Collider& collider, const SolidShape& shape, LayerMask meets);

    /// Once per fixed step. A move faster than `fastest` is a teleport, and hurls nothing.
    void Aim(const btTransform& pose, float fastest);
    bool IsMoving() const { return _isMoving; }
    /// To a share of the step, 0..1.
    void Glide(float share);

private:
    btTransform _from;
    btTransform _to;
    bool _isMoving = false;
};

} // namespace engine
