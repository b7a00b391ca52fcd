/*
 * Turns each collider's sizes and its object's pose into a convex hull in the world, kept until
 * the object's pose version changes. The setters end in Reshape, which drops that hull and raises
 * the revision of the collider's body. The body is looked up on enabling, and again by Body() once
 * the object's parent has changed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>

namespace engine {
namespace {

Collider& AddShape(Object& object, const ColliderData& data) {
    switch (data.Shape) {
    case ColliderShape::Sphere: return object.Add<SphereCollider>(data.Radius, data.Center);
    case ColliderShape::Capsule: return object.Add<CapsuleCollider>(data.Radius, data.Height, data.Center, data.Axis);
    case ColliderShape::Mesh: return object.Add<MeshCollider>(data.Vertices, data.Indices);
    // Leaves the switch, so the box below also takes any value without a case of its own.
    case ColliderShape::Box: break;
    }
    return object.Add<BoxCollider>(data.Size, data.Center);
}

} // namespace

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reshape();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Reshape();
}

RigidBody* Collider::Body() const {
    if (!IsRunning() || _parentWhenBodyFound != Owner().Parent()) FindBody();
    return _body.Get();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    // A mesh is searched in widening boxes, since the point is nearly always close to it.
    const float farthest = Distance(point, Bounds().Center()) + Length(Bounds().Size());
    std::optional<Vec3> best;
    for (float reach = 0.5f;; reach *= 4) {
        ForEachPiece(geometry::Extent{point, point}.Grown(Vec3(reach)), {}, [&](const geometry::Convex& piece) {
            const Vec3 candidate = geometry::ClosestPoint(piece, point);
            if (!best || SqrDistance(point, candidate) < SqrDistance(point, *best)) best = candidate;
        });
        // A point beyond the reach may be beaten by a piece outside the box, so it must be
        // confirmed: one 1.2 m away that turns up at reach 0.5 is accepted at reach 2. The negated
        // test also ends the loop if `farthest` is NaN.
        if ((best && Distance(point, *best) <= reach) || !(reach < farthest)) return best.value_or(point);
    }
}

void Collider::ForEachPiece(const geometry::Extent&, Vec3, const PieceVisitor& visit) const { visit(Hull()); }

void Collider::Reshape() {
    // Zero, as before the first placing, makes Placed() build the hull anew although the pose is
    // unchanged.
    _placedPose = 0;
    RebuildBody();
}

void Collider::OnEnable() {
    FindBody();
    // FindBody returns early if the body is the same as before, so a collider that is enabled
    // again must be counted here.
    RebuildBody();
    PhysicsScene::Current().Add(*this);
}

void Collider::OnDisable() {
    RebuildBody();
    PhysicsScene::Current().Remove(*this);
}

void Collider::FindBody() const {
    _parentWhenBodyFound = Owner().Parent();
    RigidBody* body = Owner().GetInParents<RigidBody>();
    if (_body == body) return;
    // Called on both sides of the assignment: first for the body that is left, then for the one
    // that is joined.
    RebuildBody();
    _body = body;
    RebuildBody();
    _hasMoved = true;
}

void Collider::RebuildBody() const {
    if (_body) ++_body->_revision;
}

void Collider::Place() const {
    _hull = PlaceHull();
    _bounds = geometry::ExtentOf(_hull);
    _placedPose = Owner().PoseVersion();
    _hasMoved = true;
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

geometry::Convex BoxCollider::PlaceHull() const {
    // A mirrored object has a negative scale, but half sizes must stay positive: size 2 at scale
    // -3 gives 3.
    return geometry::Box{Owner().TransformPoint(Center()), Owner().Rotation(),
                         glm::abs(_size * Owner().Scale()) * 0.5f};
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

geometry::Convex SphereCollider::PlaceHull() const {
    const Vec3 center = Owner().TransformPoint(Center());
    const Vec3 scale = glm::abs(Owner().Scale());
    return geometry::Capsule{center, center, _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

geometry::Convex CapsuleCollider::PlaceHull() const {
    const Vec3 center = Owner().TransformPoint(Center());
    const Vec3 scale = glm::abs(Owner().Scale());
    const float radius = _radius * std::max(scale[(_axis + 1) % 3], scale[(_axis + 2) % 3]);
    Vec3 toEnd;
    // The height includes the caps, so the core stops a radius short of each tip: height 2 and
    // radius 0.35 at scale 1 give 0.65 either way. A height under twice the radius leaves a
    // sphere.
    toEnd[_axis] = std::max(_height * scale[_axis] / 2 - radius, 0.0f);
    toEnd = Owner().Rotation() * toEnd;
    return geometry::Capsule{center - toEnd, center + toEnd, radius};
}

std::vector<Handle<Collider>> AddColliders(const ModelNodes& nodes, const ModelData& model) {
    std::vector<Handle<Collider>> colliders;
    for (const ColliderData& data : model.Colliders) {
        Collider& collider = AddShape(*nodes.at(data.Node), data);
        collider.SetTrigger(data.IsTrigger);
        colliders.emplace_back(collider);
    }
    return colliders;
}

} // namespace engine
