#pragma once

#include "engine/core/math.h"

/// Seeded noise. The flat kinds take texture coordinates and a whole number of cells across, and so tile.
namespace bake {

/// 0..1, unrelated from one cell to the next.
float Hash01(int x, int y = 0, int seed = 0);

/// Smooth, about -1..1.
float Noise(engine::Vec2 uv, glm::ivec2 cells, int seed = 0);
/// Octaves of Noise, each twice as fine and `gain` times as strong as the last; about -1..1.
float Fractal(engine::Vec2 uv, glm::ivec2 cells, int octaves, int seed = 0, float gain = 0.5f);
/// Smooth in space, about -1..1, with features one unit apart.
float Noise(engine::Vec3 point, int seed = 0);

/// The two nearest of a set of scattered points, one to a cell; distances are in cells.
struct CellSample {
    float Nearest;
    float Second;
    float Id; ///< 0..1, the same all over the nearest point's region.
};
CellSample Cells(engine::Vec2 uv, int cells, int seed = 0);

/// 0 at `from`, 1 at `to` and eased between; `from` may be the greater.
float SmoothStep(float from, float to, float value);

} // namespace bake
