/*
 * Paints each segment as three quads side by side: a core in full color between two edges that
 * fade to transparent. Neighbouring segments compute the same corners at their shared point, so
 * the strips join without a gap.
 */
#include "engine/canvas/polyline.h"

#include "engine/canvas/brush.h"
#include "engine/canvas/sprite.h"

namespace engine {
namespace {

/// Each edge fades out over this many units, in place of anti-aliasing.
constexpr float Feather = 1;

Vec2 SidewaysAt(const std::vector<Vec2>& points, std::size_t index) {
    // At either end the index is clamped, so the point stands in for its missing neighbour.
    const Vec2 before = points[index > 0 ? index - 1 : index];
    const Vec2 after = points[std::min(index + 1, points.size() - 1)];
    const Vec2 along = Normalized(Normalized(points[index] - before) + Normalized(after - points[index]));
    return {-along.y, along.x};
}

} // namespace

void Polyline::Paint(Brush& brush) const {
    const Sprite& plain = Sprite::Find("");
    // A width of 4 gives a core of 1.5 to each side and fades that end at 2.5, so the middles of
    // the fades are 4 apart.
    const float core = std::max(_width - Feather, 0.0f) / 2;
    const float offsets[] = {-core - Feather, -core, core, core + Feather};
    const Color tints[] = {GetColor().WithAlpha(0), GetColor(), GetColor(), GetColor().WithAlpha(0)};
    const auto corner = [&](std::size_t index, int rail) {
        const Vec2 position = _points[index] + SidewaysAt(_points, index) * offsets[rail];
        return Brush::Point{position, plain.Region.Uv.Center(), tints[rail]};
    };
    // Fewer than two points paint nothing.
    for (std::size_t index = 1; index < _points.size(); ++index)
        for (int rail = 0; rail < 3; ++rail) {
            const Brush::Point corners[] = {corner(index - 1, rail), corner(index - 1, rail + 1),
                                            corner(index, rail + 1), corner(index, rail)};
            brush.Fill(corners, plain.Source);
        }
}

} // namespace engine
