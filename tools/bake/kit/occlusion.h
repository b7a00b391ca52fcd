#pragma once

#include "bake/kit/mesh.h"

#include <optional>

namespace bake {

/// Casts rays at a fixed set of triangles, from any thread.
class Occluder {
public:
    struct Hit {
        float Distance;
        bool IsBackFace;
    };

    explicit Occluder(const Mesh& mesh);

    /// The nearest triangle within `reach`; `direction` has unit length.
    std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float reach) const;
    /// How much of the sky over a surface point is open, 0..1. Things count for less the nearer they are to `reach`.
    float Openness(Vec3 position, Vec3 normal, float reach, int rays = 48) const;

private:
    struct Triangle {
        Vec3 Corner, EdgeA, EdgeB;
    };
    /// A leaf holds `Count` triangles from `First`. A fork's children are the next node and node `First`.
    struct Node {
        Bounds Box;
        int First = 0;
        int Count = 0;
    };

    void AddNode(int first, int count);

    std::vector<Triangle> _triangles;
    std::vector<Node> _nodes;
};

/// Stores each vertex's openness in the fourth byte of its tint.
void BakeOcclusion(Mesh& mesh, const Occluder& occluder, float reach, int rays = 48);

} // namespace bake
