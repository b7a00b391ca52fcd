/*
 * Gathers static meshes, already moved into world space, in one vertex buffer and writes index
 * lists into it. AppendIndices stores a mesh the first time it meets its owner and geometry, and
 * afterwards only offsets indices. Storing appends at the end until Sweep empties the books, after
 * which indices made earlier no longer hold.
 */
#include "engine/render/gl/static_geometry.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::gl {

void StaticGeometry::AppendIndices(const MeshDraw& draw, std::vector<std::uint32_t>& indices) {
    Slot& slot = _slots[{draw.StaticOwner.Get(), draw.Geometry.get()}];
    if (!slot.Owner) slot = {draw.StaticOwner, Store(draw), draw.Geometry->Vertices().size()};
    const std::vector<std::uint32_t>& own = draw.Geometry->Data().Indices;
    const std::size_t start = indices.size();
    indices.resize(start + own.size());
    // A mesh stored from vertex 300 on turns 0 1 2 into 300 301 302.
    for (std::size_t index = 0; index < own.size(); ++index) indices[start + index] = own[index] + slot.FirstVertex;
    // A mirroring matrix flips the winding; reversing the run turns each triangle back to face
    // outwards.
    if (glm::determinant(glm::mat3(draw.Matrix)) < 0) std::reverse(indices.begin() + start, indices.end());
}

void StaticGeometry::Sweep() {
    std::size_t living = 0;
    for (const auto& [key, slot] : _slots) living += slot.Owner ? slot.VertexCount : 0;
    if (living * 2 >= _used) return;
    _slots.clear();
    _used = 0;
}

std::uint32_t StaticGeometry::Store(const MeshDraw& draw) {
    std::vector<Vertex> vertices = draw.Geometry->Vertices();
    // The inverse transpose keeps normals upright on surfaces scaled unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.Matrix)));
    for (Vertex& vertex : vertices) {
        vertex.Position = draw.Matrix * Vec4(vertex.Position, 1);
        vertex.Normal = Normalized(normalMatrix * vertex.Normal);
    }
    // Asking for double leaves room for later meshes without another copy.
    if (_used + vertices.size() > _capacity) Grow((_used + vertices.size()) * 2);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferSubData(GL_ARRAY_BUFFER, _used * sizeof(Vertex), vertices.size() * sizeof(Vertex), vertices.data());
    return static_cast<std::uint32_t>(std::exchange(_used, _used + vertices.size()));
}

void StaticGeometry::Grow(std::size_t capacity) {
    Buffer larger;
    glBindBuffer(GL_COPY_WRITE_BUFFER, larger);
    glBufferData(GL_COPY_WRITE_BUFFER, capacity * sizeof(Vertex), nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_READ_BUFFER, _vertices);
    // Vertices keep their places, so the slots stay valid.
    if (_used > 0) glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, _used * sizeof(Vertex));
    _vertices = std::move(larger);
    _capacity = capacity;
}

} // namespace engine::gl
