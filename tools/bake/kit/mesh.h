#pragma once

#include "engine/assets/model_data.h"

#include <functional>

/// Editing of triangle meshes. Skin weights follow their vertices; blend shapes are added after the editing.
namespace bake {

using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::Vertex;
using Mesh = engine::MeshData;

/// What the "lit" shader reads from each byte of Vertex::Surface.
namespace surface {
inline constexpr int Layer = 0;
inline constexpr int Wear = 1;
inline constexpr int Dirt = 2;
inline constexpr int Glow = 3;
} // namespace surface

struct Bounds {
    Vec3 Min{1e30f};
    Vec3 Max{-1e30f};

    void Add(Vec3 point);
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
};

/// 0..1 as 0..255.
std::uint8_t ToByte(float value);

Bounds BoundsOf(const Mesh& mesh);
inline std::size_t TriangleCount(const Mesh& mesh) { return mesh.Indices.size() / 3; }

/// Winds the triangle so that it faces the way its normals point, and skips it if it has no area.
void AddTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c);
/// The corners go round the quad, either way.
void AddQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

void Append(Mesh& mesh, const Mesh& addition);
/// A mirroring matrix also turns the triangles round, so that they still face outward.
Mesh Transformed(Mesh mesh, const Mat4& matrix);
/// The mirror image across the plane through the origin; axis 0 is X.
Mesh Mirrored(Mesh mesh, int axis);
/// The same surface, seen from the other side.
Mesh Inverted(Mesh mesh);
/// Keeps the triangles that `keep` accepts, and the vertices they use.
void KeepTriangles(Mesh& mesh, const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& keep);

/// Smooths across edges that bend by less than `creaseAngle` degrees, seams included, and splits the others.
void ComputeNormals(Mesh& mesh, float creaseAngle = 180);
/// Texture coordinates in metres, projected along the axis nearest to the normal.
Vec2 BoxUv(Vec3 position, Vec3 normal);

/// Joins identical vertices, drops unused ones and orders the rest for the GPU.
void Weld(Mesh& mesh);
/// Halves edges until `shouldSplit` accepts none. It sees only an edge's ends, so neighbours agree and nothing cracks.
/// `finish` may amend each new vertex; `rounds` limits how often what was halved is halved again.
void SplitEdges(Mesh& mesh, const std::function<bool(const Vertex&, const Vertex&)>& shouldSplit,
                const std::function<void(Vertex&)>& finish = {}, int rounds = 32);
void Tessellate(Mesh& mesh, float longestEdge);
Vertex Midpoint(const Vertex& a, const Vertex& b);

/// Collapses edges until `triangles` remain or the shape would be off by more than `error`, a fraction of its size.
/// Texture seams and open borders stay in place.
Mesh Simplified(Mesh mesh, std::size_t triangles, float error = 0.05f);

} // namespace bake
