/*
 * Edits indexed triangle meshes: builds and joins them, transforms them, recomputes their shading
 * normals, and welds, subdivides or simplifies them. Each run of three indices is one triangle,
 * and Skin is either empty or parallel to Vertices. Renumbering goes through Remap and copying a
 * vertex goes through AddVertexLike, so that both lists and the indices stay in step. AddTriangle
 * gives every corner its own vertex, so a freshly built mesh shares nothing until Weld joins what
 * is identical.
 */
#include "bake/kit/mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace bake {
namespace {

/// Its length is twice the triangle's area.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a); }

/// Unlike engine::Normalized this keeps the direction of the tiny cross products of small parts.
Vec3 Direction(Vec3 vector) { return engine::SqrLength(vector) > 1e-30f ? glm::normalize(vector) : Vec3(0); }

// Swapping two corners reverses the winding but leaves the normals alone, so a caller must see to
// those itself.
void TurnTriangles(Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3)
        std::swap(mesh.Indices[first + 1], mesh.Indices[first + 2]);
}

// `newPlaces` maps an old index to its new one. Unused vertices carry ~0u from meshoptimizer,
// which is not below `count`, so they fall out here. An empty list has to stay empty, or a mesh
// without skin would gain blank weights.
template <class T> void Reorder(std::vector<T>& list, const std::vector<unsigned>& newPlaces, std::size_t count) {
    if (list.empty()) return;
    std::vector<T> reordered(count);
    for (std::size_t index = 0; index < list.size(); ++index)
        if (newPlaces[index] < count) reordered[newPlaces[index]] = list[index];
    list = std::move(reordered);
}

void Remap(Mesh& mesh, const std::vector<unsigned>& newPlaces, std::size_t count) {
    Reorder(mesh.Vertices, newPlaces, count);
    Reorder(mesh.Skin, newPlaces, count);
    for (std::uint32_t& index : mesh.Indices) index = newPlaces[index];
}

void DropUnusedVertices(Mesh& mesh) {
    std::vector<unsigned> places(mesh.Vertices.size());
    // The last argument fills `places` before Remap starts to read it. Vertices are numbered by
    // first use, so indices 7 2 5, 5 2 9 become 0 1 2, 2 1 3.
    Remap(mesh, places,
          meshopt_optimizeVertexFetchRemap(places.data(), mesh.Indices.data(), mesh.Indices.size(), places.size()));
}

// The skin weights of `original` are copied whole, so a midpoint follows one end of its edge
// rather than a blend of both.
std::uint32_t AddVertexLike(Mesh& mesh, std::uint32_t original, const Vertex& vertex) {
    if (!mesh.Skin.empty()) mesh.Skin.push_back(mesh.Skin[original]);
    mesh.Vertices.push_back(vertex);
    return mesh.Vertices.size() - 1;
}

} // namespace

void Bounds::Add(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.5, which
// is cut to 255.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(engine::Clamp01(value) * 255 + 0.5f); }

// Unused vertices count too. Without any vertex the result is the inverted starting box, whose
// Size is negative.
Bounds BoundsOf(const Mesh& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.Vertices) bounds.Add(vertex.Position);
    return bounds;
}

void AddTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 normal = FaceNormal(a.Position, b.Position, c.Position);
    // The limit applies to the square of twice the area, so a triangle is dropped when its doubled
    // area is below 1e-10.
    if (engine::SqrLength(normal) < 1e-20f) return;
    // The sum of the three normals decides, so single corners may lean away from the face. A
    // product of zero keeps the given order.
    const bool isBackward = glm::dot(normal, a.Normal + b.Normal + c.Normal) < 0;
    for (const Vertex* corner : {&a, isBackward ? &c : &b, isBackward ? &b : &c}) {
        // Read before the push, the size is the place this corner is about to get. No Skin entry
        // is added, so the lists stay parallel only on a mesh without skin.
        mesh.Indices.push_back(mesh.Vertices.size());
        mesh.Vertices.push_back(*corner);
    }
}

// The quad is cut from `a` to `c`. If two neighbouring corners coincide, one half has no area and
// is skipped, which leaves a single triangle.
void AddQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

void Append(Mesh& mesh, const Mesh& addition) {
    // Taken before the vertices are added: with 4 already present, index 2 of the addition becomes
    // 6. Either both meshes have skin or neither, or the weights would no longer line up.
    const std::uint32_t offset = mesh.Vertices.size();
    mesh.Vertices.insert(mesh.Vertices.end(), addition.Vertices.begin(), addition.Vertices.end());
    mesh.Skin.insert(mesh.Skin.end(), addition.Skin.begin(), addition.Skin.end());
    for (const std::uint32_t index : addition.Indices) mesh.Indices.push_back(index + offset);
}

Mesh Transformed(Mesh mesh, const Mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: doubling X turns (1,
    // 1, 0) into (0.5, 1, 0) before its length is restored. The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Position = matrix * Vec4(vertex.Position, 1);
        vertex.Normal = Direction(normalMatrix * vertex.Normal);
    }
    if (glm::determinant(glm::mat3(matrix)) < 0) TurnTriangles(mesh);
    return mesh;
}

Mesh Mirrored(Mesh mesh, int axis) {
    Mat4 mirror(1);
    mirror[axis][axis] = -1;
    return Transformed(std::move(mesh), mirror);
}

Mesh Inverted(Mesh mesh) {
    for (Vertex& vertex : mesh.Vertices) vertex.Normal = -vertex.Normal;
    TurnTriangles(mesh);
    return mesh;
}

void KeepTriangles(Mesh& mesh, const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& keep) {
    // Survivors go to a list of their own because `corner` is still walking through Indices.
    std::vector<std::uint32_t> kept;
    for (auto corner = mesh.Indices.begin(); corner != mesh.Indices.end(); corner += 3)
        if (keep(mesh.Vertices[corner[0]], mesh.Vertices[corner[1]], mesh.Vertices[corner[2]]))
            kept.insert(kept.end(), corner, corner + 3);
    mesh.Indices = std::move(kept);
    DropUnusedVertices(mesh);
}

void ComputeNormals(Mesh& mesh, float creaseAngle) {
    const auto positionAt = [&](std::size_t corner) { return mesh.Vertices[mesh.Indices[corner]].Position; };
    const auto placeAt = [&](std::size_t corner) {
        // Corners are matched by position on a grid of 1/20000 unit, not by index, which is how
        // separate vertices along a seam still smooth together. 0.1 and 0.10001 both round to
        // 2000.
        const glm::ivec3 place = glm::round(positionAt(corner) * 2e4f);
        return std::tuple(place.x, place.y, place.z);
    };
    std::vector<Vec3> faces;
    std::map<std::tuple<int, int, int>, std::vector<Vec3>> facesAround;
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        // The face normals keep their length, so larger triangles weigh more in the sum below.
        faces.push_back(FaceNormal(positionAt(first), positionAt(first + 1), positionAt(first + 2)));
        for (int corner = 0; corner < 3; ++corner) facesAround[placeAt(first + corner)].push_back(faces.back());
    }

    // The slack admits faces that bend by just the crease angle despite rounding. At 180 degrees
    // the limit is -1.0001, which admits every face.
    const float limit = std::cos(glm::radians(creaseAngle)) - 1e-4f;
    // Covers the original vertices only. That is enough, because each corner is visited once and
    // still holds its original index then.
    std::vector<bool> isDone(mesh.Vertices.size());
    for (std::size_t corner = 0; corner < mesh.Indices.size(); ++corner) {
        Vec3 sum(0);
        for (const Vec3& face : facesAround[placeAt(corner)])
            if (glm::dot(Direction(face), Direction(faces[corner / 3])) >= limit) sum += face;
        std::uint32_t& index = mesh.Indices[corner];
        Vertex vertex = mesh.Vertices[index];
        vertex.Normal = sum == Vec3(0) ? engine::axis::Up : Direction(sum);
        // The first corner to reach a vertex overwrites it in place, and a later corner that needs
        // another normal gets a copy. Two such corners with equal normals get a copy each, which
        // Weld can join.
        if (!isDone[index]) {
            isDone[index] = true;
            mesh.Vertices[index] = vertex;
        } else if (mesh.Vertices[index].Normal != vertex.Normal) {
            index = AddVertexLike(mesh, index, vertex);
        }
    }
}

Vec2 BoxUv(Vec3 position, Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // A tie between Y and another axis counts as a wall. The normal (0.6, 0.8, 0) projects from
    // above, while (0.9, 0.1, 0.2) takes Z and -Y.
    if (size.y > size.x && size.y > size.z) return {position.x, -position.z};
    return {size.x > size.z ? position.z : position.x, -position.y};
}

void Weld(Mesh& mesh) {
    if (mesh.Indices.empty()) {
        mesh = {};
        return;
    }
    // The streams are compared byte by byte, so vertices that differ in normal, texture coordinate
    // or weights stay apart even at the same position.
    const meshopt_Stream streams[] = {{mesh.Vertices.data(), sizeof(Vertex), sizeof(Vertex)},
                                      {mesh.Skin.data(), sizeof(engine::SkinWeights), sizeof(engine::SkinWeights)}};
    std::vector<unsigned> places(mesh.Vertices.size());
    Remap(mesh, places,
          meshopt_generateVertexRemapMulti(places.data(), mesh.Indices.data(), mesh.Indices.size(), places.size(),
                                           streams, mesh.Skin.empty() ? 1 : 2));
    // Triangles are ordered first, because DropUnusedVertices then numbers the vertices in the
    // order these triangles fetch them.
    meshopt_optimizeVertexCache(mesh.Indices.data(), mesh.Indices.data(), mesh.Indices.size(), mesh.Vertices.size());
    DropUnusedVertices(mesh);
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    Vertex middle{(a.Position + b.Position) / 2.0f, Direction(a.Normal + b.Normal), (a.Uv + b.Uv) / 2.0f};
    for (int channel = 0; channel < 4; ++channel) {
        // The sum is an int, so two bytes cannot overflow, and the half rounds down: 255 and 0
        // give 127.
        middle.Tint[channel] = (a.Tint[channel] + b.Tint[channel]) / 2;
        middle.Surface[channel] = (a.Surface[channel] + b.Surface[channel]) / 2;
    }
    return middle;
}

void SplitEdges(Mesh& mesh, const std::function<bool(const Vertex&, const Vertex&)>& shouldSplit,
                const std::function<void(Vertex&)>& finish, int rounds) {
    using Triangle = std::array<std::uint32_t, 3>;
    // Marks an edge that was asked about and stays unsplit; no vertex can have this index.
    constexpr std::uint32_t Whole = ~0u;
    // Keyed by the sorted pair of ends, so triangles that share an edge's indices get the same
    // middle, and `shouldSplit` is asked at most once per edge.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    std::vector<int> roundOf(mesh.Vertices.size());
    const auto middleOf = [&](std::uint32_t a, std::uint32_t b) {
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), Whole);
        // Original vertices have round 0 and a middle is one round beyond its later end. With
        // `rounds` at 1, original edges may split but no edge that touches a middle.
        const int round = std::max(roundOf[a], roundOf[b]) + 1;
        if (isNew && round <= rounds && shouldSplit(mesh.Vertices[a], mesh.Vertices[b])) {
            Vertex middle = Midpoint(mesh.Vertices[a], mesh.Vertices[b]);
            // Runs before the vertex is stored, so later length and split tests see the amended
            // vertex.
            if (finish) finish(middle);
            roundOf.push_back(round);
            entry->second = AddVertexLike(mesh, a, middle);
        }
        return entry->second;
    };

    std::vector<Triangle> pending;
    for (auto corner = mesh.Indices.begin(); corner != mesh.Indices.end(); corner += 3)
        pending.push_back({corner[0], corner[1], corner[2]});
    mesh.Indices.clear();
    while (!pending.empty()) {
        Triangle triangle = pending.back();
        pending.pop_back();
        // The longest edge goes first, which keeps the triangles plump.
        Triangle chosen = triangle;
        float longest = 0;
        // Three turns bring the corners back to their starting order, and `continue` still
        // performs its turn.
        for (int turn = 0; turn < 3; ++turn, std::ranges::rotate(triangle, triangle.begin() + 1)) {
            const float length =
                engine::SqrDistance(mesh.Vertices[triangle[0]].Position, mesh.Vertices[triangle[1]].Position);
            // An edge that gets a middle here but loses to a longer one survives in one of the two
            // halves, and is split there.
            if (length <= longest || middleOf(triangle[0], triangle[1]) == Whole) continue;
            longest = length;
            chosen = triangle;
        }
        if (longest == 0) {
            mesh.Indices.insert(mesh.Indices.end(), triangle.begin(), triangle.end());
            continue;
        }
        const std::uint32_t middle = middleOf(chosen[0], chosen[1]);
        // Both halves keep the winding: (0, 1, 2) with middle m becomes (0, m, 2) and (m, 1, 2).
        pending.push_back({chosen[0], middle, chosen[2]});
        pending.push_back({middle, chosen[1], chosen[2]});
    }
}

// An edge of 10 with a limit of 3 is halved to 5 and then to 2.5, so it ends in four pieces.
void Tessellate(Mesh& mesh, float longestEdge) {
    SplitEdges(
        mesh, [&](const Vertex& a, const Vertex& b) { return engine::Distance(a.Position, b.Position) > longestEdge; });
}

Mesh Simplified(Mesh mesh, std::size_t triangles, float error) {
    Weld(mesh);
    // An empty mesh returns here too, so the first vertex exists for the call below.
    if (TriangleCount(mesh) <= triangles) return mesh;
    // The indices are simplified in place and cut to the returned length, which exceeds the target
    // if `error` stops the collapse first.
    mesh.Indices.resize(meshopt_simplify(mesh.Indices.data(), mesh.Indices.data(), mesh.Indices.size(),
                                         &mesh.Vertices[0].Position.x, mesh.Vertices.size(), sizeof(Vertex),
                                         triangles * 3, error, 0, nullptr));
    Weld(mesh);
    return mesh;
}

} // namespace bake
