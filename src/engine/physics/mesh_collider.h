#pragma once

#include "engine/physics/collider.h"

class btTriangleMeshShape;

namespace engine {

/// A hollow shell of triangles, for ground and buildings. Rays meet only its front faces. It is cheap to move and
/// dear to scale; on a dynamic body it acts as the box around it.
class MeshCollider final : public Collider {
public:
    MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

    void ForEachPiece(const geometry::Extent& region, Vec3 travel, const PieceVisitor& visit) const override;

    /// For the simulation: the triangles at the object's scale, about the collider's centre.
    std::shared_ptr<btTriangleMeshShape> ScaledShape() const;

private:
    struct Tree;

    geometry::Convex PlaceHull() const override;
    Tree& ScaledTree() const;

    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _indices;
    geometry::Extent _localBounds;
    mutable std::shared_ptr<Tree> _tree;
};

} // namespace engine
