/*
 * Bakes level triangles into the bytes of a single-tile Detour mesh. The triangles become voxels,
 * the voxels open ground, the ground regions, and the regions contours and then polygons; each
 * stage reads what the one before it made. Polygons that cannot be reached from the given starts
 * lose their flag, and the rest is packed for Detour. A stage that fails ends the bake with a
 * FatalError, and the owning pointers free the Recast data on the way out.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include "engine/core/fault.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr float CellHeight = 0.02f;
/// Voxels round the ground up by one to two cells, which would leave everybody hovering.
constexpr float VoxelLift = 1.5f * CellHeight;
constexpr float LongestEdge = 8;
// How far a simplified outline may stray from the voxels: 0.12 m with cells of 0.1 m.
constexpr float EdgeErrorInCells = 1.2f;
constexpr float SmallestIslandArea = 1;
constexpr float SmallestRegionArea = 6;
constexpr float HeightSampleSpacing = 0.6f;
constexpr float HeightError = 0.04f;
constexpr unsigned short WalkableFlag = 1;

// Pairs each Recast or Detour allocation with its own free function, which has to be passed in
// along with the pointer.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool hasWorked, std::string_view failure) {
    if (!hasWorked) throw FatalError(fmt::format("cannot build the navigation mesh: {}", failure));
}

// Recast counts most limits in voxels: heights are divided by CellHeight, level lengths by the
// cell size and areas by its square. With the default settings an agent is 1.8 / 0.02 = 90 voxels
// high and 0.3 / 0.1 = 3 wide in radius, and the smallest island is 1 / 0.01 = 100 cells. The
// vertices must not be empty.
rcConfig MakeConfig(std::span<const Vec3> vertices, const NavMeshSettings& settings) {
    const float cell = settings.CellSize;
    rcConfig config{};
    config.cs = cell;
    config.ch = CellHeight;
    config.walkableSlopeAngle = settings.SlopeLimit;
    config.walkableHeight = RoundToInt(settings.AgentHeight / CellHeight);
    config.walkableClimb = RoundToInt(settings.StepHeight / CellHeight);
    config.walkableRadius = RoundToInt(settings.AgentRadius / cell);
    config.maxEdgeLen = RoundToInt(LongestEdge / cell);
    config.minRegionArea = RoundToInt(SmallestIslandArea / (cell * cell));
    config.mergeRegionArea = RoundToInt(SmallestRegionArea / (cell * cell));
    rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), config.bmin, config.bmax);
    // Widened below and above, so that even a perfectly flat level gets a box with some height.
    config.bmin[1] -= CellHeight;
    config.bmax[1] += settings.AgentHeight;
    rcCalcGridSize(config.bmin, config.bmax, cell, &config.width, &config.height);
    return config;
}

Owned<rcCompactHeightfield> FindOpenGround(rcContext& context, const rcConfig& config, std::span<const Vec3> vertices,
                                           std::span<const std::uint32_t> indices) {
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch),
            "the level is too large");

    // Recast takes signed indices.
    const std::vector<int> corners(indices.begin(), indices.end());
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(corners.size() / 3);
    // Starts as zeros, which means not walkable; the marking below only touches triangles within
    // the slope limit. Steep ones are still rasterised, as solids that stand in the way.
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, &vertices[0].x, vertexCount, corners.data(),
                            triangleCount, areas.data());
    Require(rcRasterizeTriangles(&context, &vertices[0].x, vertexCount, corners.data(), areas.data(), triangleCount,
                                 *solid, config.walkableClimb),
            "the level is too large");
    // The order matters: the first filter makes low kerbs walkable again, and could hand back
    // ledges if it ran after the one that removes them.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Each step needs the one before it. Eroding by the agent's radius comes before the regions,
    // so that the finished polygons show where its centre may go, not its edge.
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *ground) &&
                rcErodeWalkableArea(&context, config.walkableRadius, *ground) &&
                rcBuildDistanceField(&context, *ground) &&
                rcBuildRegions(&context, *ground, 0, config.minRegionArea, config.mergeRegionArea),
            "the ground cannot be divided into regions");
    return ground;
}

/// A polygon's corners, followed at `nvp` by the neighbour across each edge.
const unsigned short* PolygonOf(const rcPolyMesh& mesh, int index) { return mesh.polys + index * 2 * mesh.nvp; }

// For a point over the polygon only the height counts, taken from the nearest place on its border:
// a start 0.1 m above the middle of a wide flat floor is 0.1 away, however far the edges are. Any
// other point gets its straight distance to the border.
float DistanceToPolygon(const rcPolyMesh& mesh, int index, Vec3 point) {
    std::vector<Vec3> corners;
    for (const unsigned short vertex : std::span(PolygonOf(mesh, index), mesh.nvp)) {
        if (vertex == RC_MESH_NULL_IDX) break;
        const unsigned short* cell = mesh.verts + vertex * 3;
        corners.emplace_back(mesh.bmin[0] + cell[0] * mesh.cs, mesh.bmin[1] + cell[1] * mesh.ch,
                             mesh.bmin[2] + cell[2] * mesh.cs);
    }
    bool isOverIt = true;
    Vec3 nearest = corners[0];
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec3 from = corners[corner];
        const Vec3 edge = corners[(corner + 1) % corners.size()] - from;
        const Vec3 onEdge = from + edge * Clamp01(glm::dot(point - from, edge) / SqrLength(edge));
        if (SqrDistance(point, onEdge) < SqrDistance(point, nearest)) nearest = onEdge;
        // Over the polygon means on the inner side of every edge, seen from above.
        isOverIt = isOverIt && glm::cross(edge, point - from).y >= 0;
    }
    return isOverIt ? std::abs(point.y - nearest.y) : Distance(point, nearest);
}

// Needs at least one polygon; BuildNavMesh sees to that. On a tie the lowest index wins.
int NearestPolygon(const rcPolyMesh& mesh, Vec3 point) {
    std::vector<float> distances;
    for (int index = 0; index < mesh.npolys; ++index) distances.push_back(DistanceToPolygon(mesh, index, point));
    return static_cast<int>(std::ranges::min_element(distances) - distances.begin());
}

/// Queries pass over a polygon that has no flag.
void FlagReachablePolygons(rcPolyMesh& mesh, const std::vector<Vec3>& starts) {
    // With starts, everything begins unflagged and the flood below flags what it reaches, so the
    // flag also serves as the mark for visited.
    std::fill_n(mesh.flags, mesh.npolys, starts.empty() ? WalkableFlag : 0);
    std::vector<int> frontier;
    for (const Vec3& start : starts) frontier.push_back(NearestPolygon(mesh, start));
    while (!frontier.empty()) {
        const int index = frontier.back();
        frontier.pop_back();
        mesh.flags[index] = WalkableFlag;
        // The comparison with npolys also drops the marker for an edge without a neighbour, which
        // is larger than any index. A polygon may be waiting twice, which costs only a repeat.
        for (const unsigned short neighbour : std::span(PolygonOf(mesh, index) + mesh.nvp, mesh.nvp))
            if (neighbour < mesh.npolys && !mesh.flags[neighbour]) frontier.push_back(neighbour);
    }
}

// Unflagged polygons are packed too; they are merely passed over later. The agent's sizes go in as
// metres here, unlike in rcConfig, while the vertices stay in voxels, with cs and ch to scale
// them.
std::string Serialise(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail, const NavMeshSettings& settings) {
    dtNavMeshCreateParams tile{};
    tile.verts = mesh.verts;
    tile.vertCount = mesh.nverts;
    tile.polys = mesh.polys;
    tile.polyFlags = mesh.flags;
    tile.polyAreas = mesh.areas;
    tile.polyCount = mesh.npolys;
    tile.nvp = mesh.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    rcVcopy(tile.bmin, mesh.bmin);
    rcVcopy(tile.bmax, mesh.bmax);
    tile.walkableHeight = settings.AgentHeight;
    tile.walkableRadius = settings.AgentRadius;
    tile.walkableClimb = settings.StepHeight;
    tile.cs = mesh.cs;
    tile.ch = mesh.ch;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size), "it has too many corners");
    // Frees Detour's buffer once the returned string has its copy.
    const Owned<void> owner(data, dtFree);
    return {data, data + size};
}

} // namespace

std::string BuildNavMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                         const NavMeshSettings& settings) {
    // The test for emptiness comes first because max needs an element. Together they also prove
    // that there is a vertex, which the code below relies on when it takes the address of the
    // first.
    Require(!indices.empty() && std::ranges::max(indices) < vertices.size(), "its triangles are missing");
    std::vector<Vec3> lowered(vertices.begin(), vertices.end());
    // Rounding up by 0.02 to 0.04 m, after lowering by 0.03, leaves the ground within about 0.01 m
    // of the truth.
    for (Vec3& vertex : lowered) vertex.y -= VoxelLift;

    rcContext context(false);
    const rcConfig config = MakeConfig(lowered, settings);
    const Owned<rcCompactHeightfield> ground = FindOpenGround(context, config, lowered, indices);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildContours(&context, *ground, EdgeErrorInCells, config.maxEdgeLen, *contours) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) &&
                rcBuildPolyMeshDetail(&context, *mesh, *ground, HeightSampleSpacing, HeightError, *detail),
            "the ground cannot be divided into polygons");
    // The flood needs a polygon to start from.
    Require(mesh->npolys > 0, "nothing is walkable");
    // Must come before Serialise, which copies the flags.
    FlagReachablePolygons(*mesh, settings.ReachableFrom);
    return Serialise(*mesh, *detail, settings);
}

} // namespace engine
