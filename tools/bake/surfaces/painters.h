#pragma once

#include "engine/core/math.h"

#include <string_view>

namespace bake {

/// One point of a surface's tile.
struct Texel {
    engine::Vec3 Color{1}; ///< sRGB, and close to white wherever the tint should decide.
    float Height = 0;      ///< In thousandths of the tile's width.
    float Roughness = 0.8f;
    float Metalness = 0;
    float Alpha = 1;
};

using Painter = Texel (*)(engine::Vec2 uv);

/// The tiling pattern of the surface with that name.
Painter PainterOf(std::string_view surface);

} // namespace bake
