/*
 * Offers a triangle mesh to queries and to the simulation through one Bullet search tree. The tree
 * holds the vertices at the owner's scale but without its position and rotation, so a query is
 * brought into that frame and the triangles found are brought back. Moving the object therefore
 * leaves the tree alone, while a new scale replaces it at the next use.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>

namespace engine {
namespace {

template <class Visit> struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : Call(visit) {}
    void processTriangle(btVector3* corners, int, int) override { Call(corners); }

    Visit Call;
};

} // namespace

/// The scaled triangles and the search tree over them.
struct MeshCollider::Tree {
    Tree(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices, Vec3 scale)
        : Scale(scale), Vertices(vertices), Indices(indices.begin(), indices.end()),
          Triangles(static_cast<int>(Indices.size() / 3), Indices.data(), 3 * sizeof(int),
                    static_cast<int>(Vertices.size()), &Vertices[0].x, sizeof(Vec3)) {
        for (Vec3& vertex : Vertices) vertex *= scale;
        const bool isMirrored = scale.x * scale.y * scale.z < 0;
        // A mirroring scale turns each triangle inside out. Reversing the whole list swaps the
        // winding back: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
        if (isMirrored) std::ranges::reverse(Indices);
        Shape.emplace(&Triangles, true);
    }

    Vec3 Scale;
    std::vector<Vec3> Vertices;
    std::vector<int> Indices;
    // Points into the two vectors above, so it must be declared after them and they must not grow.
    btTriangleIndexVertexArray Triangles;
    std::optional<btBvhTriangleMeshShape> Shape;
};

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : Collider({}), _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // The empty test comes first because the maximum of an empty range is undefined.
    if (_indices.empty() || _indices.size() % 3 != 0 || std::ranges::max(_indices) >= _vertices.size())
        throw std::logic_error("a mesh collider needs whole triangles");
    _localBounds = {_vertices[0], _vertices[0]};
    for (const Vec3& vertex : _vertices) _localBounds = _localBounds.Joined({vertex, vertex});
}

void MeshCollider::ForEachPiece(const geometry::Extent& region, Vec3 travel, const PieceVisitor& visit) const {
    const Vec3 origin = Owner().TransformPoint(Center());
    const Quat rotation = Owner().Rotation();
    TriangleVisitor visitor([&](const btVector3* corners) {
        geometry::Triangle triangle;
        // The corners already carry the scale, so only rotation and position are added.
        for (int index = 0; index < 3; ++index)
            triangle.Corners[index] = origin + rotation * FromBullet(corners[index]);
        visit(triangle);
    });

    const Quat inverse = glm::conjugate(rotation);
    const Vec3 start = inverse * (region.Center() - origin);
    // Half the size of the local box that encloses the turned region. A cube reaching 1 each way,
    // turned by 45 degrees about one axis, reaches 1.41 along the other two.
    const Vec3 reach = geometry::ExtentOf(geometry::Box{{}, inverse, region.Size() * 0.5f}).Max;
    btBvhTriangleMeshShape& shape = *ScaledTree().Shape;
    if (Normalized(travel) == Vec3())
        shape.processAllTriangles(&visitor, ToBullet(start - reach), ToBullet(start + reach));
    else
        shape.performConvexcast(&visitor, ToBullet(start), ToBullet(start + inverse * travel), ToBullet(-reach),
                                ToBullet(reach));
}

std::shared_ptr<btTriangleMeshShape> MeshCollider::ScaledShape() const {
    Tree& tree = ScaledTree();
    // Shares ownership of the whole tree, so the arrays behind the shape outlive a later change of
    // scale.
    return {_tree, &*tree.Shape};
}

geometry::Convex MeshCollider::PlaceHull() const {
    return geometry::Box{Owner().TransformPoint(Center() + _localBounds.Center()), Owner().Rotation(),
                         glm::abs(_localBounds.Size() * Owner().Scale()) * 0.5f};
}

MeshCollider::Tree& MeshCollider::ScaledTree() const {
    if (!_tree || _tree->Scale != Owner().Scale()) _tree = std::make_shared<Tree>(_vertices, _indices, Owner().Scale());
    return *_tree;
}

} // namespace engine
