/*
 * Measures how much of the surroundings each vertex can see by casting rays into a tree of
 * bounding boxes. The constructor copies the triangles and AddNode sorts them into the tree, after
 * which nothing changes and Cast only reads. Openness sends a fan of rays through Cast and turns
 * the hits into shade, and BakeOcclusion stores the result per vertex.
 */
#include "bake/kit/occlusion.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int LeafSize = 4;
constexpr float GoldenAngle = 2.39996323f;
/// Rays start this fraction of their reach above the surface, clear of decals and of rounding.
constexpr float Lift = 0.006f;

// Clips the ray's stretch from 0 to `reach` against each pair of box planes in turn; if the entry
// passes the exit, the ray misses. The min and max make negative directions work too.
inline bool Enters(const Bounds& box, Vec3 origin, Vec3 inverseDirection, float reach) {
    float entry = 0, exit = reach;
    const auto clip = [&](float low, float high) {
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    };
    const Vec3 low = (box.Min - origin) * inverseDirection, high = (box.Max - origin) * inverseDirection;
    clip(low.x, high.x);
    clip(low.y, high.y);
    clip(low.z, high.z);
    return entry <= exit;
}

} // namespace

Occluder::Occluder(const Mesh& mesh) {
    for (auto corner = mesh.Indices.begin(); corner != mesh.Indices.end(); corner += 3) {
        const Vec3 first = mesh.Vertices[corner[0]].Position;
        _triangles.push_back(
            {first, mesh.Vertices[corner[1]].Position - first, mesh.Vertices[corner[2]].Position - first});
    }
    // Without triangles there is no root node, and Cast then finds nothing.
    if (!_triangles.empty()) AddNode(0, _triangles.size());
}

void Occluder::AddNode(int first, int count) {
    const auto begin = _triangles.begin() + first, end = begin + count;
    const auto center = [](const Triangle& triangle) {
        return triangle.Corner + (triangle.EdgeA + triangle.EdgeB) / 3.0f;
    };
    Bounds box, centers;
    for (auto triangle = begin; triangle != end; ++triangle) {
        for (const Vec3& edge : {Vec3(0), triangle->EdgeA, triangle->EdgeB}) box.Add(triangle->Corner + edge);
        centers.Add(center(*triangle));
    }
    // Kept as an index because the recursive calls grow `_nodes`, which may move its elements.
    const std::size_t index = _nodes.size();
    _nodes.push_back({box, first, count});
    if (count <= LeafSize) return;

    const Vec3 size = centers.Size();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    // Splits by count and not by position, so both sides shrink even if all centres coincide: 9
    // triangles become 4 and 5, and the 5 become 2 and 3.
    std::ranges::nth_element(begin, begin + count / 2, end, {},
                             [&](const Triangle& triangle) { return center(triangle)[axis]; });
    AddNode(first, count / 2);
    // The first half was just written behind this node, so the second begins at the current end. A
    // Count of zero is what tells a fork from a leaf.
    _nodes[index].First = _nodes.size();
    _nodes[index].Count = 0;
    AddNode(first + count / 2, count - count / 2);
}

std::optional<Occluder::Hit> Occluder::Cast(Vec3 origin, Vec3 direction, float reach) const {
    std::optional<Hit> nearest;
    // The tiny offset keeps a component of zero from dividing by zero.
    const Vec3 inverseDirection = 1.0f / (direction + Vec3(1e-12f));
    // A fork replaces itself with two entries, so the stack grows by one per level. Halving an int
    // count gives far fewer than 64 levels.
    int pending[64] = {0};
    for (int count = _nodes.empty() ? 0 : 1; count > 0;) {
        const int index = pending[--count];
        const Node& node = _nodes[index];
        if (!Enters(node.Box, origin, inverseDirection, reach)) continue;
        if (node.Count == 0) {
            pending[count++] = node.First;
            pending[count++] = index + 1;
        }
        for (int offset = 0; offset < node.Count; ++offset) {
            // Möller and Trumbore's test.
            const Triangle& triangle = _triangles[node.First + offset];
            const Vec3 across = glm::cross(direction, triangle.EdgeB);
            // Positive when the ray meets the front of the triangle and negative from behind. Near
            // zero the ray runs parallel to it.
            const float determinant = glm::dot(triangle.EdgeA, across);
            if (std::abs(determinant) < 1e-14f) continue;
            const Vec3 fromCorner = origin - triangle.Corner;
            const float u = glm::dot(fromCorner, across) / determinant;
            if (u < 0 || u > 1) continue;
            const Vec3 along = glm::cross(fromCorner, triangle.EdgeA);
            const float v = glm::dot(direction, along) / determinant;
            const float distance = glm::dot(triangle.EdgeB, along) / determinant;
            if (v < 0 || u + v > 1 || distance <= 0 || distance >= reach) continue;
            // Shortening the reach lets the remaining boxes and triangles be rejected against the
            // best hit so far.
            reach = distance;
            nearest = Hit{distance, determinant < 0};
        }
    }
    return nearest;
}

float Occluder::Openness(Vec3 position, Vec3 normal, float reach, int rays) const {
    const glm::mat3 frame = glm::mat3_cast(engine::LookRotation(normal));
    const Vec3 origin = position + normal * (reach * Lift);
    // A front face at half the reach adds 1 - 0.25 = 0.75 and a back face 0.375. If 12 of 48 rays
    // hit such front faces, the openness is 1 - 9 / 48 = 0.8125.
    float shade = 0;
    for (int ray = 0; ray < rays; ++ray) {
        // A sunflower spiral lifted onto the hemisphere weighs each direction by its cosine.
        const float share = (ray + 0.5f) / rays, radius = std::sqrt(share), angle = ray * GoldenAngle;
        // The squares of radius and height add up to 1, so the direction has the unit length Cast
        // expects.
        const Vec3 direction = frame * Vec3(radius * std::cos(angle), radius * std::sin(angle), std::sqrt(1 - share));
        // A vertex buried in another part sees back faces; full darkness there would bleed onto its visible triangles.
        if (const auto hit = Cast(origin, direction, reach))
            shade += (hit->IsBackFace ? 0.5f : 1) * (1 - hit->Distance * hit->Distance / (reach * reach));
    }
    return 1 - shade / rays;
}

// The occluder need not be made from this mesh, so other parts can shade it as well. The first
// three tint bytes are left alone.
void BakeOcclusion(Mesh& mesh, const Occluder& occluder, float reach, int rays) {
    for (Vertex& vertex : mesh.Vertices)
        vertex.Tint[3] = ToByte(occluder.Openness(vertex.Position, vertex.Normal, reach, rays));
}

} // namespace bake
