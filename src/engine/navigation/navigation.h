#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A way over the navigation mesh.
struct NavPath {
    /// From the start to the end, both included. Empty if the start is nowhere near the mesh.
    std::vector<Vec3> Corners;
    /// False if the goal cannot be reached: the path then ends as near to it as it gets, or, for a goal nowhere near
    /// the mesh, at the start.
    bool IsComplete = false;

    float Length() const;
};

/// The world's one navigation mesh. Until one is loaded, nothing is found and no agent moves.
namespace navigation {

/// Takes what BuildNavMesh made, in place of any earlier mesh. Damaged bytes are a FatalError.
void Load(std::string_view bytes);

/// The nearest walkable point, if there is one within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
/// Both ends are first moved to the nearest walkable point within a few metres.
NavPath FindPath(Vec3 from, Vec3 to);

} // namespace navigation
} // namespace engine
