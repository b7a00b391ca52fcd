#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// What a draw call drew, so that a frame's cost can be traced to its source.
enum class DrawnKind {
    /// Into the shadow map of what stands still, which is drawn again only when that changes or the eye goes far.
    StillShadow,
    /// Into the shadow map of what moves, around the eye.
    MovingShadow,
    /// Meshes marked static, batched by material.
    Scenery,
    /// Rigid meshes that may move, instanced by mesh and material.
    Moving,
    /// Skinned meshes.
    Figure,
    Outline,
    Sky,
    /// Meshes that blend with what lies behind them, one call each.
    Blended,
    Decal,
    /// Canvas and lines placed in the world.
    WorldBatch,
    /// The canvas over the screen.
    Screen,
};
inline constexpr int DrawnKindCount = static_cast<int>(DrawnKind::Screen) + 1;

struct DrawnShare {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// What one frame took, over all its passes.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int Vertices = 0;
    int MaterialChanges = 0;
    int StaticBatches = 0;
    int ShadowCasters = 0;
    int Textures = 0;
    std::int64_t TextureBytes = 0;
    /// DrawCalls and Triangles split by what they drew.
    std::array<DrawnShare, DrawnKindCount> ByKind{};

    const DrawnShare& Of(DrawnKind kind) const { return ByKind[static_cast<int>(kind)]; }
};

} // namespace engine
