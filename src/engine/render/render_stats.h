#pragma once

#include <cstdint>

namespace engine {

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
};

} // namespace engine
