/*
 * Derives repeatable noise from an integer hash, without tables or stored state. The flat kinds
 * scale texture coordinates to a grid, and hash each cell after wrapping it, so opposite edges
 * meet. Noise blends slopes from the four corners around a point, Fractal sums finer layers of it,
 * and Cells searches the surrounding cells for scattered points.
 */
#include "bake/kit/noise.h"

#include <stb_perlin.h>

#include <cmath>

namespace bake {
namespace {

using engine::Vec2;

// The remainder keeps the sign of a negative cell, hence the second step: -1 of 4 gives -1, then
// 3. `cells` must not be zero.
glm::ivec2 Wrap(glm::ivec2 cell, glm::ivec2 cells) { return (cell % cells + cells) % cells; }

Vec2 PointIn(glm::ivec2 cell, int seed) { return {Hash01(cell.x, cell.y, seed), Hash01(cell.x, cell.y, ~seed)}; }

} // namespace

float Hash01(int x, int y, int seed) {
    std::uint32_t bits = x * 0x8da6b343u ^ y * 0xd8163841u ^ (seed + 1u) * 0xcb1ab31fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // Only 24 bits are kept, which a float holds exactly, so the result stays below 1.
    return ((bits ^ bits >> 16) >> 8) / static_cast<float>(1 << 24);
}

float Noise(Vec2 uv, glm::ivec2 cells, int seed) {
    const Vec2 point = uv * Vec2(cells);
    const glm::ivec2 cell = glm::floor(point);
    const Vec2 within = point - Vec2(cell);
    const auto slope = [&](glm::ivec2 corner) {
        return glm::dot(PointIn(Wrap(cell + corner, cells), seed) * 2.0f - 1.0f, within - Vec2(corner));
    };
    const Vec2 ease = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    return 2 * glm::mix(glm::mix(slope({0, 0}), slope({1, 0}), ease.x), glm::mix(slope({0, 1}), slope({1, 1}), ease.x),
                        ease.y);
}

float Fractal(Vec2 uv, glm::ivec2 cells, int octaves, int seed, float gain) {
    float sum = 0, power = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength *= gain) {
        // Each octave has its own seed, distinct from those of neighbouring seeds for up to 16
        // octaves.
        sum += Noise(uv, cells, seed * 16 + octave) * strength;
        power += strength * strength;
    }
    return sum / std::sqrt(power);
}

float Noise(engine::Vec3 point, int seed) { return stb_perlin_noise3_seed(point.x, point.y, point.z, 0, 0, 0, seed); }

CellSample Cells(Vec2 uv, int cells, int seed) {
    const Vec2 point = uv * static_cast<float>(cells);
    CellSample sample{9, 9, 0};
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
        const glm::ivec2 wrapped = Wrap(cell, glm::ivec2(cells));
        const float distance = engine::Length(Vec2(cell) + PointIn(wrapped, seed) - point);
        // The former nearest becomes the second, so both distances come out of one pass.
        if (distance < sample.Nearest)
            sample = {distance, sample.Nearest, Hash01(wrapped.y, wrapped.x, seed + 7)};
        else
            sample.Second = std::min(sample.Second, distance);
    }
    return sample;
}

float SmoothStep(float from, float to, float value) {
    const float t = engine::InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

} // namespace bake
