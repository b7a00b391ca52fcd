/*
 * Joins different meshes into shared buffers and keeps them from frame to frame. `Of` compares the
 * draws with the members it remembers: a changed list is built anew by `Fill`, while rigid meshes
 * that only moved are rewritten by `Place` and their vertices uploaded again. Each use marks its
 * entry, and `Sweep` drops the entries left unmarked since the sweep before. The order of the
 * draws matters, since members are compared place by place and figures are numbered by it.
 */
#include "engine/render/gl/merged_geometry.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::gl {
namespace {

void Upload(GLenum target, const Buffer& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

// The determinant turns negative when an odd number of axes is flipped: a scale of (-1, 1, 1)
// gives -1, and (-1, -1, 1) gives 1.
bool IsMirrored(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

} // namespace

auto MergedGeometry::Of(const Key& key, std::span<const MeshDraw* const> draws) -> const Merged& {
    const bool isFigures = std::get<2>(key);
    // An unknown key makes an empty entry, which differs from any list with draws in it and so is
    // filled below.
    Entry& entry = _entries[key];
    entry.IsUsed = true;
    // Mirroring counts as a change of mesh, because it decides the order of the indices, which
    // `Place` does not touch.
    const bool isSameMeshes = std::ranges::equal(entry.Members, draws, [](const Member& member, const MeshDraw* draw) {
        return member.Geometry == draw->Geometry && member.Version == draw->Geometry->Version() &&
               IsMirrored(member.Matrix) == IsMirrored(draw->Matrix);
    });
    if (!isSameMeshes) {
        entry.Members.clear();
        for (const MeshDraw* draw : draws)
            entry.Members.push_back({draw->Geometry, draw->Geometry->Version(), draw->Matrix});
        Fill(entry, isFigures);
    } else if (!isFigures) {
        // Only those that moved are moved again.
        bool hasMoved = false;
        for (std::size_t index = 0; index < draws.size(); ++index) {
            Member& member = entry.Members[index];
            if (member.Matrix == draws[index]->Matrix) continue;
            member.Matrix = draws[index]->Matrix;
            Place(entry, index);
            hasMoved = true;
        }
        // One upload after the loop serves however many have moved; the indices stay as they were.
        if (hasMoved) Upload(GL_ARRAY_BUFFER, entry.Geometry.Vertices, std::as_bytes(std::span(entry.Vertices)));
    }
    return entry.Geometry;
}

void MergedGeometry::Fill(Entry& entry, bool isFigures) {
    std::vector<SkinWeights> weights;
    std::vector<float> rows;
    std::vector<std::uint32_t> indices;
    entry.Vertices.clear();
    entry.Starts.clear();
    for (std::size_t index = 0; index < entry.Members.size(); ++index) {
        const Member& member = entry.Members[index];
        // Corners count from the start of their own mesh: after a first mesh of 4 vertices, corner
        // 2 of the second becomes 6.
        const auto first = static_cast<std::uint32_t>(entry.Vertices.size());
        entry.Starts.push_back(first);
        // Marks where this member's indices begin, so that only its own are reversed below.
        const std::size_t start = indices.size();
        for (const std::uint32_t corner : member.Geometry->Data().Indices) indices.push_back(corner + first);
        const std::vector<Vertex>& own = member.Geometry->Vertices();
        entry.Vertices.insert(entry.Vertices.end(), own.begin(), own.end());
        if (isFigures) {
            const std::vector<SkinWeights>& skin = member.Geometry->Data().Skin;
            weights.insert(weights.end(), skin.begin(), skin.end());
            // Keeps one entry per vertex even if a mesh has less skin than vertices; otherwise the
            // weights of later figures would slide onto the wrong vertices.
            weights.resize(entry.Vertices.size());
            // Only the newly added elements take this index, so each vertex carries its figure's
            // place in the list.
            rows.resize(entry.Vertices.size(), static_cast<float>(index));
            continue;
        }
        Place(entry, index);
        // A mirrored mesh turns its faces inside out, which the reversed order of its corners mends.
        if (IsMirrored(member.Matrix))
            std::reverse(indices.begin() + static_cast<std::ptrdiff_t>(start), indices.end());
    }
    Merged& merged = entry.Geometry;
    Upload(GL_ARRAY_BUFFER, merged.Vertices, std::as_bytes(std::span(entry.Vertices)));
    Upload(GL_ELEMENT_ARRAY_BUFFER, merged.Indices, std::as_bytes(std::span(indices)));
    if (isFigures) {
        Upload(GL_ARRAY_BUFFER, merged.Weights, std::as_bytes(std::span(weights)));
        Upload(GL_ARRAY_BUFFER, merged.Rows, std::as_bytes(std::span(rows)));
        // Posed by their bones, which are sent with each draw.
        entry.Vertices = {};
    }
    merged.IndexCount = indices.size();
    // Figures have just given up their vertices, but have one row for each, so the rows are
    // counted instead.
    merged.VertexCount = rows.empty() ? entry.Vertices.size() : rows.size();
}

void MergedGeometry::Place(Entry& entry, std::size_t index) {
    const Member& member = entry.Members[index];
    const std::vector<Vertex>& own = member.Geometry->Vertices();
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling;
    // the matrix itself would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(member.Matrix)));
    const auto placed = entry.Vertices.begin() + entry.Starts[index];
    for (std::size_t vertex = 0; vertex < own.size(); ++vertex) {
        // Starts from the mesh's own vertex each time, so that repeated moves do not add up.
        placed[static_cast<std::ptrdiff_t>(vertex)] = own[vertex];
        placed[static_cast<std::ptrdiff_t>(vertex)].Position = member.Matrix * Vec4(own[vertex].Position, 1);
        placed[static_cast<std::ptrdiff_t>(vertex)].Normal = Normalized(normalMatrix * own[vertex].Normal);
    }
}

void MergedGeometry::Sweep() {
    // Must come before the marks are cleared, or every entry would be erased.
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.IsUsed; });
    for (auto& [key, entry] : _entries) entry.IsUsed = false;
}

} // namespace engine::gl
