/*
 * Answers the game's questions about paths from the mesh that the current Crowd holds. Without a
 * mesh, samples and paths come back empty.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/crowd.h"

namespace engine {
namespace {

constexpr int LongestPath = 4096;

} // namespace

float NavPath::Length() const {
    float length = 0;
    for (std::size_t index = 1; index < Corners.size(); ++index) length += Distance(Corners[index - 1], Corners[index]);
    return length;
}

void navigation::Load(std::string_view bytes) { Crowd::Current().Load(bytes); }

std::optional<Vec3> navigation::SamplePosition(Vec3 point, float maxDistance) {
    const NavMesh* mesh = Crowd::Current().Mesh();
    const auto spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->Point) : std::nullopt;
}

NavPath navigation::FindPath(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Crowd::Current().Mesh();
    const auto start = mesh ? mesh->Nearest(from) : std::nullopt;
    if (!start) return {};
    const auto goal = mesh->Nearest(to);
    // The start alone, with IsComplete left false.
    if (!goal) return {{start->Point}};
    const NavMesh::Route route = mesh->FindRoute(*start, *goal, LongestPath);
    // Straightened to the route's own end, not the goal, since a partial route stops in a polygon
    // that does not hold the goal.
    return {mesh->Straighten(start->Point, route.End, route.Polygons), route.IsComplete};
}

} // namespace engine
