/*
 * Loads a baked Detour mesh and answers searches on it. A search begins with Nearest, which snaps
 * each end to a polygon; FindRoute then links the two spots by a chain of polygons, and Straighten
 * turns that chain into corner points.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/fault.h"

#include <cstring>

namespace engine {
namespace {

constexpr int SearchNodes = 16384;

// Detour's init goes by the counts in the header, so bytes cut short must be caught before it
// runs. The header is copied out because the bytes may not be aligned for it. Off-mesh connections
// have no term here, so a mesh with some would be refused.
bool HasPromisedSize(std::string_view bytes) {
    dtMeshHeader header;
    if (bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    return bytes.size() == sizeof header + (header.vertCount + header.detailVertCount) * sizeof(Vec3) +
                               header.polyCount * sizeof(dtPoly) + header.maxLinkCount * sizeof(dtLink) +
                               header.detailMeshCount * sizeof(dtPolyDetail) +
                               header.detailTriCount * sizeof(unsigned char[4]) + header.bvNodeCount * sizeof(dtBVNode);
}

} // namespace

NavMesh::NavMesh(std::string_view bytes) : _bytes(bytes.begin(), bytes.end()) {
    // Flag 0 leaves ownership with _bytes; Detour would otherwise free them itself.
    if (!HasPromisedSize(bytes) || dtStatusFailed(_mesh.init(_bytes.data(), static_cast<int>(_bytes.size()), 0)) ||
        dtStatusFailed(_query.init(&_mesh, SearchNodes)))
        throw FatalError("the navigation mesh is damaged (./play bakes it again)");
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    const Vec3 reach(maxDistance);
    Spot spot;
    _query.findNearestPoly(&point.x, &reach.x, &_filter, &spot.Polygon, &spot.Point.x);
    // The search covers a box, whose corners lie up to 1.73 times maxDistance away, so the true
    // distance is checked as well.
    return spot.Polygon && Distance(point, spot.Point) <= maxDistance ? std::optional(spot) : std::nullopt;
}

NavMesh::Route NavMesh::FindRoute(const Spot& from, const Spot& to, int mostPolygons) const {
    // Filled with the start polygon, so that a search that yields nothing still leaves a route of
    // one.
    Route route{std::vector<dtPolyRef>(mostPolygons, from.Polygon), to.Point};
    int count = 0;
    const dtStatus status = _query.findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, &_filter,
                                            route.Polygons.data(), &count, mostPolygons);
    route.Polygons.resize(std::max(count, 1));
    route.IsComplete = route.Polygons.back() == to.Polygon;
    route.IsCutShort = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    if (!route.IsComplete) _query.closestPointOnPoly(route.Polygons.back(), &to.Point.x, &route.End.x, nullptr);
    return route;
}

std::vector<Vec3> NavMesh::Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    // Room for both ends and a corner at each crossing between polygons.
    std::vector<Vec3> corners(polygons.size() + 2);
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x, nullptr,
                            nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

} // namespace engine
