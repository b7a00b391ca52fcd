#pragma once

#include "engine/core/layers.h"
#include "engine/render/material.h"

namespace engine {

struct BatchVertex {
    Vec3 Position;
    Vec2 Uv;
    Pixel Tint{255, 255, 255, 255};
};

Pixel ToPixel(Color color);

/// Puts a batch into the scene, among the other transparent things.
struct BatchPlacement {
    Mat4 Matrix{1};
    Layer OnLayer;
    bool TestsDepth = true;
    /// Batches are drawn far to near by this point, the matrix's origin unless given; equally far ones by Order.
    std::optional<Vec3> SortPoint;
};

/// Unlit, two-sided triangles made afresh for a frame: the canvas, world text, particles and lines. On the screen,
/// positions are pixels from the bottom left. Neighbours that are drawn alike share one draw call.
struct Batch {
    std::vector<BatchVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// Null is plain white.
    TextureRef Image;
    /// Null is the shader "sprite", alpha-blended. Another shader supplies `Paint`, as that one does.
    MaterialRef Look;
    /// Left, bottom, right and top, in the space of the positions.
    std::optional<Vec4> Clip;
    /// Lower is drawn first; equal ones in the order they were added.
    int Order = 0;
    /// No value means on the screen, over every camera.
    std::optional<BatchPlacement> InWorld;

    /// The corners go round the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
};

using BatchList = std::vector<Batch>;

} // namespace engine
