#pragma once

#include "bake/kit/mesh.h"
#include "bake/surfaces/surfaces.h"

namespace bake {

/// A recipe carried out, but not yet shaded and merged. Nodes and colliders are final; node 0 is the prop's body.
struct Draft {
    /// One shape, in the space of the whole prop.
    struct Piece {
        Mesh Shape;
        int Node = 0;
        const Surface* Material = nullptr;
        bool CastsShadow = true;
    };

    engine::ModelData Model;
    std::vector<Piece> Pieces;
    std::map<int, float> HidingDistances; ///< By node.
    bool IsGrounded = false;              ///< It stands on y = 0, which shades it.

    /// From a node's space to the prop's; -1 is the prop itself.
    Mat4 MatrixOf(int node) const;
};

/// How finely occlusion is baked; lengths in metres.
struct Shading {
    float Reach = 1;
    float ShortestEdge = 1; ///< Longer edges are halved where their ends miss the shade between them.
};

class Occluder;

/// Bakes occlusion into the mesh, adding the vertices that it takes.
void Shade(Mesh& mesh, const Occluder& occluder, const Shading& shading);
/// Shades each node by its own pieces alone, since nodes move.
void ShadeNodesApart(Draft& draft);
/// One renderer for each node's pieces; glass and cut-outs take one more.
engine::ModelData Assemble(const Draft& draft);
/// Gives each large opaque mesh a coarse level for afar. A shaped mesh keeps one, as a coarse level would not move.
void AddCoarseLevels(engine::ModelData& model);

} // namespace bake
