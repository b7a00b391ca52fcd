#pragma once

#include "engine/assets/model.h"
#include "engine/physics/geometry.h"
#include "engine/scene/behaviour.h"

#include <functional>

namespace engine {

class RigidBody;

/// A shape that follows its object's pose, scale and layer, and exists for physics while it is running.
///
/// A solid collider stops rays, bodies and characters. A trigger stops nothing: each fixed step it reports the
/// colliders that enter, stay in and leave it, other triggers too, to the running behaviours on both sides. Neither
/// side needs a rigid body; colliders of one body, or of layers that ignore each other, are not reported.
/// Disabling either side ends the pair without an exit.
class Collider : public Behaviour {
public:
    using PieceVisitor = std::function<void(const geometry::Convex&)>;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the object's own space, like all of a collider's sizes.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// The body that it belongs to: the one on its object or on the nearest ancestor. May be null.
    RigidBody* Body() const;
    const geometry::Extent& Bounds() const { return Placed()._bounds; }
    /// The point itself if it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Its shape in the world; for a mesh, a box around it.
    const geometry::Convex& Hull() const { return Placed()._hull; }
    /// Visits at least those of its pieces that `region` touches while it moves by `travel`.
    virtual void ForEachPiece(const geometry::Extent& region, Vec3 travel, const PieceVisitor& visit) const;

protected:
    explicit Collider(Vec3 center) : _center(center) {}
    void Reshape();

private:
    friend class PhysicsScene;
    friend class RigidBody;

    virtual geometry::Convex PlaceHull() const = 0;
    void OnEnable() final;
    void OnDisable() final;

    void FindBody() const;
    void RebuildBody() const;
    void Place() const;
    const Collider& Placed() const {
        if (_placedPose != Owner().PoseVersion()) Place();
        return *this;
    }

    Vec3 _center;
    bool _isTrigger = false;
    std::size_t _sceneIndex = 0;

    // Worked out when asked for, so a collider that nothing looks at costs nothing to move.
    mutable bool _hasMoved = true;
    mutable std::uint32_t _placedPose = 0;
    mutable geometry::Extent _bounds;
    mutable geometry::Convex _hull;
    mutable Handle<RigidBody> _body;
    mutable Handle<Object> _parentWhenBodyFound;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    geometry::Convex PlaceHull() const override;

    Vec3 _size;
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    geometry::Convex PlaceHull() const override;

    float _radius;
};

class CapsuleCollider final : public Collider {
public:
    /// The height includes the caps, and lies along the local axis 0, 1 or 2.
    CapsuleCollider(float radius, float height, Vec3 center = {}, int axis = 1)
        : Collider(center), _radius(radius), _height(height), _axis(axis) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

private:
    geometry::Convex PlaceHull() const override;

    float _radius;
    float _height;
    int _axis;
};

/// Puts the model's colliders on its nodes, and returns them in the order of ModelData::Colliders.
std::vector<Handle<Collider>> AddColliders(const ModelNodes& nodes, const ModelData& model);

/// What OnCollisionEnter is told when a dynamic body comes to touch something.
struct Collision {
    Collider& Other;
    Vec3 Point;
    Vec3 Normal; ///< Away from the other collider.
};

} // namespace engine
