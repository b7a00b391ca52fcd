#pragma once

#include "engine/render/frame.h"
#include "engine/render/gl/name.h"

namespace engine::gl {

/// The vertices of all static meshes, moved into the world and kept in one buffer. Any choice of them can then be
/// drawn in one call, so batching costs nothing in culling, order or levels of detail.
class StaticGeometry {
public:
    /// Appends the draw's triangles, as indices into Vertices.
    void AppendIndices(const MeshDraw& draw, std::vector<std::uint32_t>& indices);
    const Buffer& Vertices() const { return _vertices; }
    /// Starts afresh once most of what it holds has been destroyed.
    void Sweep();

private:
    struct Slot {
        Handle<MeshRenderer> Owner;
        std::uint32_t FirstVertex = 0;
        std::size_t VertexCount = 0;
    };

    std::uint32_t Store(const MeshDraw& draw);
    void Grow(std::size_t capacity);

    std::map<std::pair<const MeshRenderer*, const Mesh*>, Slot> _slots;
    Buffer _vertices;
    std::size_t _used = 0;
    std::size_t _capacity = 0;
};

} // namespace engine::gl
