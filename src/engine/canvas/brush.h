#pragma once

#include "engine/canvas/box.h"
#include "engine/render/batch.h"

#include <span>

namespace engine {

/// What a Graphic paints with. It gathers shapes into as few batches as their textures and clipping allow: the
/// sprite sheet and the glyphs are drawn together.
class Brush {
public:
    struct Point {
        Vec2 Position;
        Vec2 Uv;
        Color Tint;
    };

    /// No placement means on the screen.
    Brush(BatchList& batches, std::optional<BatchPlacement> placement);

    /// For the shapes that follow: from their space to the batch's, their fade, and what clips them.
    void Prepare(const Mat4& transform, float alpha, const std::optional<Area>& clip);

    /// A convex polygon. With no texture it is a flat colour, in a batch apart.
    void Fill(std::span<const Point> corners, const TextureRef& texture);
    /// A region of the glyph atlas. `swell` thickens the strokes, in ems.
    void Letter(const Area& area, const Area& uv, float swell, Color tint);

private:
    Batch& BatchFor(const TextureRef& texture);

    BatchList& _batches;
    std::size_t _firstBatch;
    std::optional<BatchPlacement> _placement;
    TextureRef _sheet;
    Mat4 _transform{1};
    float _alpha = 1;
    std::optional<Vec4> _clip;
};

} // namespace engine
