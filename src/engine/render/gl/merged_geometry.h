#pragma once

#include "engine/render/frame.h"
#include "engine/render/gl/name.h"

#include <span>

namespace engine::gl {

/// Meshes that share a material but not their triangles, put into one buffer so that a single call draws them all.
/// A figure keeps its bind pose, and each of its vertices names the row of bones that poses it, which is its place
/// in the list; a rigid mesh is moved into the world. What was put together is kept for as long as the same meshes
/// are drawn, in the same poses for rigid ones, under the same key.
class MergedGeometry {
public:
    /// Names a list from frame to frame: its material, its pass, and whether it holds figures.
    using Key = std::tuple<const Material*, int, bool, bool>;

    struct Merged {
        Buffer Vertices;
        Buffer Indices;
        /// For figures: the bones of each vertex, and the row of them.
        Buffer Weights;
        Buffer Rows;
        std::size_t IndexCount = 0;
        std::size_t VertexCount = 0;
    };

    /// The draws, which are all figures or all rigid, as one mesh.
    const Merged& Of(const Key& key, std::span<const MeshDraw* const> draws);
    /// Forgets the lists that were not drawn since the last sweep.
    void Sweep();

private:
    struct Member {
        MeshRef Geometry;
        int Version = 0;
        Mat4 Matrix{1};
    };

    struct Entry {
        std::vector<Member> Members;
        Merged Geometry;
        /// For rigid meshes, those in the world, and where each member's begin.
        std::vector<Vertex> Vertices;
        std::vector<std::uint32_t> Starts;
        bool IsUsed = true;
    };

    static void Fill(Entry& entry, bool isFigures);
    /// Moves a rigid member's vertices to its matrix.
    static void Place(Entry& entry, std::size_t index);

    std::map<Key, Entry> _entries;
};

} // namespace engine::gl
