#pragma once

#include "engine/assets/model_data.h"

#include <optional>
#include <span>

namespace bake {

/// A material that recipes name: one layer of the texture array that every prop shares.
struct Surface {
    std::string_view Name;
    engine::Vec3 Tint; ///< Where a recipe names no colour.
    float TileSize;    ///< In metres.
    /// Its pattern is regular, and lines up with a shape's centre.
    bool IsPatterned = false;
    engine::BlendMode Blend = engine::BlendMode::Opaque;
};

/// In the order of the layers.
std::span<const Surface> Surfaces();
const Surface* FindSurface(std::string_view name);
std::uint8_t LayerOf(const Surface& surface);
/// What draws any mix of surfaces that blend this way.
engine::MaterialData SurfaceMaterial(engine::BlendMode blend);

/// A colour of the game's palette by name, or "#RRGGBB".
std::optional<engine::Vec3> FindTint(std::string_view name);

} // namespace bake
