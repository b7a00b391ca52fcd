#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Who the navigation mesh is for. Lengths are in metres.
struct NavMeshSettings {
    float AgentRadius = 0.3f;
    float AgentHeight = 1.8f;
    float StepHeight = 0.35f;
    float SlopeLimit = 45;
    float CellSize = 0.1f;
    /// Only ground that can be walked to from one of these is kept, which drops roofs and the insides of solids.
    /// With none, all is kept.
    std::vector<Vec3> ReachableFrom;
};

/// Finds the walkable ground among world-space triangles, wound as in a model, and returns the bytes for
/// navigation::Load. It needs no world and may run on any thread. Throws a FatalError if there is no such ground.
std::string BuildNavMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                         const NavMeshSettings& settings = {});

} // namespace engine
