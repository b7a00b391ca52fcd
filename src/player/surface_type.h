#pragma once

namespace sequora {

/// What the player is walking on.
enum class SurfaceType {
    Ground,
    Dirt,
    Wood,
    Concrete,
    Carpet,
    Metal,
    Water,
    Snow,
    Leafes,
    Bushes,
    Sand,
    SurfaceExtra1,
    SurfaceExtra2,
    Tile,
};

} // namespace sequora
