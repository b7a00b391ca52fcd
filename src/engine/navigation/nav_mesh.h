#pragma once

#include "engine/core/math.h"

#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

inline Vec3 ToVec3(const float* values) { return {values[0], values[1], values[2]}; }

/// A loaded navigation mesh, and the searches on it. Game code goes through navigation.h instead.
class NavMesh {
public:
    /// How far from the mesh a start or a goal may lie.
    static constexpr float SnapDistance = 4;
    /// One less than an agent's corridor holds.
    static constexpr int LongestRoute = 255;

    struct Spot {
        dtPolyRef Polygon = 0;
        Vec3 Point;
    };
    struct Route {
        std::vector<dtPolyRef> Polygons;
        Vec3 End;
        bool IsComplete = false;
        /// The way goes on, but is longer than was asked for.
        bool IsCutShort = false;
    };

    explicit NavMesh(std::string_view bytes);

    dtNavMesh& Polygons() { return _mesh; }
    std::optional<Spot> Nearest(Vec3 point, float maxDistance = SnapDistance) const;
    Route FindRoute(const Spot& from, const Spot& to, int mostPolygons) const;
    /// The shortest line through a route's polygons, both ends included.
    std::vector<Vec3> Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

private:
    /// Detour links the polygons inside these bytes.
    std::vector<unsigned char> _bytes;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

} // namespace engine
