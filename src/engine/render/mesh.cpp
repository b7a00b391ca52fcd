/*
 * Builds the basic shapes, shares meshes by the address of their data, and applies blend shapes.
 * The shape makers add vertices in grids and JoinGrid turns each grid into triangles. A Mesh holds
 * its source data as const; Blend writes a separate vertex list, which Vertices() then returns in
 * place of the source.
 */
#include "engine/render/mesh.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr float FullWeight = 100;

struct MeshCache final : Module {
    // Keyed by address, not by content: two equal MeshData objects get two meshes, and an address
    // must not be reused for other data while the world lives.
    std::unordered_map<const MeshData*, MeshRef> ByData;
};

/// Joins a grid of vertices, added row by row from the top left as seen from outside.
void JoinGrid(MeshData& mesh, std::uint32_t columns, std::uint32_t rows) {
    // The grid must be the last columns * rows vertices of the mesh. For the second face of a cube
    // there are 8 vertices, so first is 4 and the indices are 4, 5, 7 and 4, 7, 6.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size()) - columns * rows;
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t above = first + row * columns + column;
            const std::uint32_t below = above + columns;
            mesh.Indices.insert(mesh.Indices.end(), {above, above + 1, below + 1, above, below + 1, below});
        }
    }
}

void AddFace(MeshData& mesh, Vec3 euler, float offset) {
    const Quat turn = FromEuler(euler);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        mesh.Vertices.push_back({turn * Vec3(uv.x - 0.5f, 0.5f - uv.y, -offset), turn * -axis::Forward, uv});
    JoinGrid(mesh, 2, 2);
}

MeshData MakeQuad() {
    MeshData mesh;
    AddFace(mesh, {}, 0);
    return mesh;
}

MeshData MakeCube() {
    MeshData mesh;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) AddFace(mesh, {0, yaw, 0}, 0.5f);
    for (const float pitch : {90.0f, -90.0f}) AddFace(mesh, {pitch, 0, 0}, 0.5f);
    return mesh;
}

MeshData MakeSphere() {
    // 41 columns make 40 strips: the last column lies on the first but has u = 1 instead of 0, so
    // a texture closes without running backwards across the seam.
    constexpr int Columns = 41;
    constexpr int Rows = 21;
    MeshData mesh;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec2 uv{column / (Columns - 1.0f), row / (Rows - 1.0f)};
            // Pitch runs from -90 degrees in the first row to 90 in the last, so each of those
            // rows falls together in one pole.
            const Vec3 normal = FromEuler({uv.y * 180 - 90, -uv.x * 360, 0}) * axis::Forward;
            mesh.Vertices.push_back({normal * 0.5f, normal, uv});
        }
    }
    JoinGrid(mesh, Columns, Rows);
    return mesh;
}

template <MeshData (*Make)()> MeshRef SharedShape() {
    // Static, so each shape is made once and keeps one address, which Mesh::Shared needs as its
    // key.
    static const MeshData data = Make();
    return Mesh::Shared(data);
}

} // namespace

MeshRef Mesh::Create(MeshData data) { return std::make_shared<Mesh>(std::make_shared<MeshData>(std::move(data))); }

MeshRef Mesh::Shared(const MeshData& data) {
    MeshRef& mesh = World::Get<MeshCache>().ByData[&data];
    // The deleter does nothing because the mesh merely borrows the data; the caller keeps
    // ownership.
    if (!mesh) mesh = std::make_shared<Mesh>(std::shared_ptr<const MeshData>(&data, [](const MeshData*) {}));
    return mesh;
}

MeshRef Mesh::Quad() { return SharedShape<MakeQuad>(); }
MeshRef Mesh::Cube() { return SharedShape<MakeCube>(); }
MeshRef Mesh::Sphere() { return SharedShape<MakeSphere>(); }

Mesh::Mesh(std::shared_ptr<const MeshData> data) : _data(std::move(data)) {
    for (const Vertex& vertex : _data->Vertices) _bounds.Include(vertex.Position);
    // Each shape is added to the base positions on its own, so offsets of several shapes at once
    // are not summed here.
    for (const BlendShapeData& shape : _data->BlendShapes)
        for (std::size_t index = 0; index < shape.Vertices.size(); ++index)
            _bounds.Include(_data->Vertices[shape.Vertices[index]].Position + shape.PositionOffsets[index]);
}

void Mesh::Blend(std::span<const float> weights) {
    // Unchanged weights leave the vertices and the version alone, so a repeated call costs just
    // the comparison.
    if (std::ranges::equal(weights, _weights)) return;
    _weights.assign(weights.begin(), weights.end());
    // Starting again from the source vertices keeps offsets from piling up over calls. A weight of
    // 50 then adds half of each offset.
    _blended = _data->Vertices;
    ++_version;
    for (std::size_t shapeIndex = 0; shapeIndex < weights.size(); ++shapeIndex) {
        const BlendShapeData& shape = _data->BlendShapes[shapeIndex];
        const float amount = weights[shapeIndex] / FullWeight;
        if (amount == 0) continue;
        for (std::size_t index = 0; index < shape.Vertices.size(); ++index) {
            Vertex& vertex = _blended[shape.Vertices[index]];
            vertex.Position += shape.PositionOffsets[index] * amount;
            if (!shape.NormalOffsets.empty()) vertex.Normal += shape.NormalOffsets[index] * amount;
        }
    }
}

} // namespace engine
