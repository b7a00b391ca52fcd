/*
 * Turns polygons and glyph quads into transformed, tinted vertices and triangle indices at the end
 * of a shared batch list. Prepare sets the transform, fade and clip for the shapes after it.
 * Letter builds a quad and passes it to Fill, which asks BatchFor whether the last batch can take
 * it.
 */
#include "engine/canvas/brush.h"

#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/sprite.h"

namespace engine {
namespace {

// The canvas shader reads these from U: below 2 it is a sprite's, and each further 2 is one step of a glyph's swell.
constexpr float GlyphBand = 2;
constexpr int SwellSteps = 16;
constexpr int ThickestStep = 13;

} // namespace

// Noting the list's size keeps this brush from adding to a batch that was there before it.
Brush::Brush(BatchList& batches, std::optional<BatchPlacement> placement)
    : _batches(batches), _firstBatch(batches.size()), _placement(std::move(placement)) {}

void Brush::Prepare(const Mat4& transform, float alpha, const std::optional<Area>& clip) {
    _transform = transform;
    _alpha = alpha;
    _clip.reset();
    if (clip) _clip = Vec4(clip->Min, clip->Max);
}

void Brush::Fill(std::span<const Point> corners, const TextureRef& texture) {
    // Leaving before BatchFor avoids opening a batch with nothing in it.
    if (corners.size() < 3) return;
    Batch& batch = BatchFor(texture);
    const auto first = static_cast<std::uint32_t>(batch.Vertices.size());
    for (const Point& corner : corners) {
        const Vec3 position = _transform * Vec4(corner.Position, 0, 1);
        batch.Vertices.push_back({position, corner.Uv, ToPixel(corner.Tint.WithAlpha(corner.Tint.a * _alpha))});
    }
    // The triangles fan out from the first corner, hence the need for a convex shape: four corners
    // give 0 1 2 and 0 2 3.
    for (std::uint32_t index = 2; index < corners.size(); ++index)
        batch.Indices.insert(batch.Indices.end(), {first, first + index - 1, first + index});
}

void Brush::Letter(const Area& area, const Area& uv, float swell, Color tint) {
    if (!_sheet) _sheet = Sprite::Find("").Source;
    const int step = Clamp(RoundToInt(swell / GlyphAtlas::Reach * SwellSteps), 0, ThickestStep);
    // A swell of half the Reach is step 8 and moves U by 18. No swell still moves it by 2, out of
    // the sprites' range.
    const Vec2 band(GlyphBand * (1 + step), 0);
    // V is flipped against Y: the top corners take the low end of `uv`.
    const auto corner = [&](Vec2 at) { return Point{area.PointAt(at), uv.PointAt({at.x, 1 - at.y}) + band, tint}; };
    const Point corners[] = {corner(anchor::BottomLeft), corner(anchor::TopLeft), corner(anchor::TopRight),
                             corner(anchor::BottomRight)};
    Fill(corners, _sheet);
}

Batch& Brush::BatchFor(const TextureRef& texture) {
    // Only the last batch is considered, because joining an earlier one would put the shape
    // beneath those painted in between.
    if (_batches.size() == _firstBatch || _batches.back().Image != texture || _batches.back().Clip != _clip)
        _batches.push_back({.Image = texture,
                            .Look = texture ? World::Get<GlyphAtlas>().Look() : nullptr,
                            .Clip = _clip,
                            .InWorld = _placement});
    return _batches.back();
}

} // namespace engine
