/*
 * Describes colliders as Bullet shapes with poses, and keeps a rigid body in Bullet's world for
 * each Solid that has entered it. A SolidShape is made once and then followed; when Follow reports
 * another size, its owner has to make a new one. A Mover is aimed once per step, which sets its
 * velocity and starting place, and then glided to later shares of that step. Both go through
 * Place, which keeps Bullet's derived data in line with the pose.
 */
#include "engine/physics/simulation/solid.h"

#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMeshShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

namespace engine {
namespace {

// Gives flat or tiny colliders some thickness: a half size of (1, 0, 1) becomes (1, 0.005, 1).
constexpr float SmallestHalfSize = 0.005f;
// Smaller changes of size are ignored, and a capsule with a shorter core is made a sphere.
constexpr float SameSize = 1e-3f;
/// Bullet multiplies the friction of the two sides.
constexpr float Friction = 0.85f;
/// Brings balls and limbs to rest.
constexpr float RollingFriction = 0.01f;

/// A box's half size, or a capsule's radius and the length of its core.
Vec3 DimensionsOf(const geometry::Convex& hull) {
    if (const auto* box = std::get_if<geometry::Box>(&hull)) return glm::max(box->HalfSize, Vec3(SmallestHalfSize));
    const auto& capsule = std::get<geometry::Capsule>(hull);
    return {std::max(capsule.Radius, SmallestHalfSize), Distance(capsule.From, capsule.To), 0};
}

btTransform HullPose(const Collider& collider) {
    if (const auto* box = std::get_if<geometry::Box>(&collider.Hull())) return ToBullet(box->Center, box->Rotation);
    const auto& capsule = std::get<geometry::Capsule>(collider.Hull());
    // The pose is built on the owner's rotation, not on the direction of the core, which would
    // lose any spin about the core itself.
    const Quat rotation = collider.Owner().Rotation();
    const Vec3 core = glm::abs(glm::conjugate(rotation) * (capsule.To - capsule.From));
    // Bullet's capsules stand along Y, so one lying along another of the owner's axes needs a
    // quarter turn. A core of (2, 0, 0) passes the first test, as 2 > 0 + 0. One without length
    // fails both and stays upright.
    const Quat fromUpright = core.x > core.y + core.z   ? AngleAxis(90, axis::Forward)
                             : core.z > core.x + core.y ? AngleAxis(90, axis::Right)
                                                        : Quat(1, 0, 0, 0);
    return ToBullet((capsule.From + capsule.To) * 0.5f, rotation * fromUpright);
}

btTransform MeshPose(const MeshCollider& mesh) {
    return ToBullet(mesh.Owner().TransformPoint(mesh.Center()), mesh.Owner().Rotation());
}

} // namespace

SolidShape SolidShape::OfHull(const Collider& collider) {
    SolidShape solid{nullptr, HullPose(collider), DimensionsOf(collider.Hull())};
    if (std::holds_alternative<geometry::Box>(collider.Hull()))
        solid.Shape = std::make_shared<btBoxShape>(ToBullet(solid.Dimensions));
    else if (solid.Dimensions.y > SameSize)
        solid.Shape = std::make_shared<btCapsuleShape>(solid.Dimensions.x, solid.Dimensions.y);
    else
        solid.Shape = std::make_shared<btSphereShape>(solid.Dimensions.x);
    return solid;
}

SolidShape SolidShape::Of(const Collider& collider) {
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    return mesh ? SolidShape{mesh->ScaledShape(), MeshPose(*mesh), DimensionsOf(mesh->Hull())} : OfHull(collider);
}

bool SolidShape::Follow(const Collider& collider) {
    // Only a mesh's own shape is concave; those from OfHull are convex. So a mesh that was taken
    // as its box keeps being followed as a box, and the cast is reached only for a mesh.
    Pose = Shape->isConcave() ? MeshPose(static_cast<const MeshCollider&>(collider)) : HullPose(collider);
    return Distance(Dimensions, DimensionsOf(collider.Hull())) < SameSize;
}

Solid::~Solid() {
    // Empty if Enter was never called. The body must leave the world while it and its shape still
    // exist.
    if (_body) _world.removeRigidBody(&*_body);
}

Collider* Solid::ColliderAt(Vec3 point) const {
    Collider* nearest = nullptr;
    const auto distanceTo = [point](const Collider& collider) { return Distance(point, collider.ClosestPoint(point)); };
    // Handles whose collider is gone are skipped; if none is left, the result is null.
    for (const Handle<Collider>& collider : _colliders)
        if (collider && (!nearest || distanceTo(*collider) < distanceTo(*nearest))) nearest = collider.Get();
    return nearest;
}

void Solid::Enter(std::shared_ptr<btCollisionShape> shape, const btTransform& pose, float mass, Layer layer,
                  LayerMask meets) {
    // Bullet's body holds a bare pointer to the shape, so the shape is stored here to outlive it.
    _shape = std::move(shape);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, _shape.get());
    info.m_startWorldTransform = pose;
    info.m_friction = Friction;
    info.m_rollingFriction = info.m_spinningFriction = mass > 0 ? RollingFriction : 0;
    _body.emplace(info);
    // Solid::Of reads this pointer back, which is one reason why a Solid cannot be copied.
    _body->setUserPointer(this);
    // Static keeps Bullet from spending time on it; kinematic makes the solver heed the velocity that we give it.
    if (mass == 0)
        _body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Two objects are paired only if each one's mask contains the other's layer.
    _world.addRigidBody(&*_body, static_cast<int>(LayerMask::Of(layer).Bits), static_cast<int>(meets.Bits));
}

void Solid::Place(const btTransform& pose) {
    _body->setWorldTransform(pose);
    // Set along with the pose, so that Bullet sees no motion between the two transforms.
    _body->setInterpolationWorldTransform(pose);
    // The inertia in world axes depends on the rotation.
    _body->updateInertiaTensor();
    _world.updateSingleAabb(&*_body);
}

Mover::Mover(btDynamicsWorld& world, const btTransform& pose) : Solid(world), _from(pose), _to(pose) {
    Enter(std::make_shared<btEmptyShape>(), pose, 0, {}, {});
}

Mover::Mover(btDynamicsWorld& world, Collider& collider, const SolidShape& shape, LayerMask meets)
    : Solid(world), _from(shape.Pose), _to(shape.Pose) {
    _colliders.emplace_back(collider);
    Enter(shape.Shape, shape.Pose, 0, collider.Owner().GetLayer(), meets);
}

void Mover::Aim(const btTransform& pose, float fastest) {
    // A mover that has just stopped must pass once more: that call clears its velocity and puts it
    // at its final pose, which Glide, with shares below 1, had not reached.
    if (!_isMoving && pose == _to) return;
    _isMoving = !(pose == _to);
    // After a teleport it starts at its goal, so its velocity is zero. With a limit of 15 and a
    // step of, say, 0.02 seconds, that happens beyond 0.3.
    _from = _to.getOrigin().distance(pose.getOrigin()) > fastest * Time::FixedDelta ? pose : _to;
    _to = pose;
    btVector3 velocity;
    btVector3 angularVelocity;
    btTransformUtil::calculateVelocity(_from, _to, Time::FixedDelta, velocity, angularVelocity);
    Body().setLinearVelocity(velocity);
    Body().setAngularVelocity(angularVelocity);
    Place(_from);
}

void Mover::Glide(float share) {
    // At share 0 it already stands where Aim placed it.
    if (_isMoving && share > 0) Place(Blend(_from, _to, share));
}

} // namespace engine
