/*
 * Builds a camera-facing strip of triangles from a line's points, as one batch. The points are
 * brought into the world, each then gives a vertex on either side, and every pair after the first
 * is joined to the one before. A line with fewer than two points or no width adds nothing.
 */
#include "engine/render/line_renderer.h"

namespace engine {
namespace {

struct LineLook final : Module {
    MaterialRef Glowing = Material::Create("sprite", BlendMode::Additive);
};

} // namespace

void LineRenderer::AddBatches(BatchList& batches, const Object& eye) const {
    if (Points.size() < 2 || Width <= 0) return;
    const Mat4 toWorld = UsesWorldSpace ? Mat4(1) : Owner().Matrix();
    std::vector<Vec3> points;
    for (const Vec3& point : Points) points.push_back(Vec3(toWorld * Vec4(point, 1)));

    Batch& batch = batches.emplace_back();
    if (IsAdditive) batch.Look = World::Get<LineLook>().Glowing;
    batch.InWorld = PlacementAt((points.front() + points.back()) / 2.0f);
    const Vec3 eyePosition = eye.Position();
    const auto last = static_cast<float>(points.size() - 1);
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Each joint is as wide as the line, across both its segments as the camera sees them.
        const Vec3 along = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
        Vec3 across = glm::cross(along, points[index] - eyePosition);
        // Where the line runs straight at the eye, or its points coincide, there is no direction
        // across, so the joint shrinks to no width.
        across = SqrLength(across) > 1e-12f ? Normalized(across) * (Width / 2) : Vec3(0);
        const Pixel tint = ToPixel(Lerp(StartColor, EndColor, static_cast<float>(index) / last));
        batch.Vertices.push_back({points[index] - across, {0, 0}, tint});
        batch.Vertices.push_back({points[index] + across, {0, 1}, tint});
        if (index == 0) continue;
        // At index 2 this is 2, giving the triangles 2 3 5 and 2 5 4.
        const auto first = static_cast<std::uint32_t>(2 * index - 2);
        batch.Indices.insert(batch.Indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
}

} // namespace engine
