/*
 * Draws a sprite as up to nine convex patches, cut by half planes for a partial fill or a shine.
 * Paint finds the area, ForEachSlice yields the patches with their textures, and each goes to the
 * brush whole, cut by BarEdge or cut as a sector. Fill and shine are measured against the whole
 * area and not the patch, so their edges run unbroken across the slices.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/brush.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/sprite.h"

namespace engine {
namespace {

// In widths of the image.
constexpr float ShineWidth = 0.2f;
constexpr float ShineLean = 0.05f;
constexpr float ShineAlpha = 0.6f;

/// Square units from which a flat colour is drawn apart, by a cheaper shader.
constexpr float WorthADrawCall = 150'000;
const TextureRef NoTexture;

/// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 Through;
    Vec2 Normal;

    // Positive on the side that is kept. Cutting needs just the sign and ratios, so the normal may
    // have any length.
    float Depth(Vec2 point) const { return glm::dot(point - Through, Normal); }
};

/// A convex piece of an image: a rectangle, cut at most twice.
struct Patch {
    // A cut adds at most one corner to a convex shape, so two cuts of a rectangle give at most
    // six.
    std::array<Brush::Point, 8> Corners;
    std::size_t Count = 0;

    void Add(const Brush::Point& corner) { Corners.at(Count++) = corner; }
    std::span<Brush::Point> Points() { return {Corners.data(), Count}; }

    Patch Within(const HalfPlane& side) const {
        Patch kept;
        for (std::size_t index = 0; index < Count; ++index) {
            const Brush::Point& from = Corners[index];
            const Brush::Point& to = Corners[(index + 1) % Count];
            const float fromDepth = side.Depth(from.Position);
            const float toDepth = side.Depth(to.Position);
            if (fromDepth >= 0) kept.Add(from);
            // Both ends lie on one side, or one is on the line itself, where a corner is kept
            // without a crossing.
            if (fromDepth * toDepth >= 0) continue;
            // Depths of 3 and -1 cross at 3 / 4 of the way.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Tint});
        }
        return kept;
    }
};

/// Visits the nine slices of a sprite, of which only the middle one has any size if it has no border.
template <class Visit>
void ForEachSlice(const Sprite& sprite, const Area& area, float borderScale, Color tint, Visit visit) {
    const SpriteSheet::Entry& region = sprite.Region;
    // Opposite borders may meet but not overlap: a border of 30 in an area 40 wide and 100 high
    // shrinks to 20, which leaves the middle no width.
    const float border = std::min({region.Border * borderScale, area.Size().x / 2, area.Size().y / 2});
    const Vec2 uvBorder = region.Border > 0 ? region.Border / region.Size : Vec2(0);
    const Vec2 cuts[] = {area.Min, area.Min + border, area.Max - border, area.Max};
    const Vec2 uvCuts[] = {Vec2(0), uvBorder, 1.0f - uvBorder, Vec2(1)};
    const auto corner = [&](int x, int y) {
        // Positions count upwards from the bottom, while the region's v runs the other way.
        return Brush::Point{{cuts[x].x, cuts[y].y}, region.Uv.PointAt({uvCuts[x].x, 1 - uvCuts[y].y}), tint};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Vec2 size(cuts[x + 1].x - cuts[x].x, cuts[y + 1].y - cuts[y].y);
            const auto inside = x == 1 && y == 1 ? region.Inside : SpriteSheet::Middle::Drawn;
            if (size.x <= 0 || size.y <= 0 || inside == SpriteSheet::Middle::Hollow) continue;
            // A white middle of 500 by 400 is 200,000 square units and goes without a texture; one
            // of 300 by 400 is 120,000 and stays with the sprite's.
            const bool isBare = inside == SpriteSheet::Middle::White && size.x * size.y > WorthADrawCall;
            visit(Patch{{corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)}, 4},
                  isBare ? NoTexture : sprite.Source);
        }
}

// The normal points to the part that stays. FromRight at 0.25 puts the line at 0.75 of the width,
// facing right.
HalfPlane BarEdge(const Area& area, FillKind kind, float fill) {
    switch (kind) {
    case FillKind::FromRight: return {area.PointAt({1 - fill, 0}), {1, 0}};
    case FillKind::FromBottom: return {area.PointAt({0, fill}), {0, -1}};
    case FillKind::FromTop: return {area.PointAt({0, 1 - fill}), {0, 1}};
    default: return {area.PointAt({fill, 0}), {-1, 0}};
    }
}

/// A sector wider than a half is not convex, so the first and second half turn are cut separately.
void PaintSector(Brush& brush, const TextureRef& texture, const Patch& patch, Vec2 center, float sense, float fill) {
    const float angle = fill * 2 * Pi;
    // The hand stands at the angle from the top, and the normal points back over what it has
    // swept. Clockwise at 0.25 it points up, which leaves the top right quarter of the first half;
    // at 0.75 it points down, which leaves the lower part of the second.
    const HalfPlane swept{center, {-std::cos(angle) * sense, std::sin(angle)}};
    Patch firstHalf = patch.Within({center, {sense, 0}});
    if (fill <= 0.5f) return brush.Fill(firstHalf.Within(swept).Points(), texture);
    brush.Fill(firstHalf.Points(), texture);
    brush.Fill(patch.Within({center, {-sense, 0}}).Within(swept).Points(), texture);
}

void PaintShine(Brush& brush, const TextureRef& texture, const Patch& patch, const Area& area, float location) {
    const float halfWidth = ShineWidth / 2 * area.Size().x;
    // At -0.25 the crest is at -0.125 of the width; the half width of 0.1 and a lean of 0.025 at
    // the top bring the band just to the left edge. At 1 it starts just at the right edge.
    const Vec2 crest = area.PointAt({location + (ShineWidth + ShineLean) / 2, 0.5f});
    // Each flank is a patch of its own, because a tint that peaks at the crest needs corners
    // there.
    for (const float sense : {-1.0f, 1.0f}) {
        const HalfPlane flank{crest, Vec2(1, -ShineLean * area.Size().x / area.Size().y) * sense};
        Patch lit = patch.Within(flank).Within({crest + Vec2(halfWidth * sense, 0), -flank.Normal});
        // The normal's x is 1 or -1, so depth is the horizontal distance from the crest: the
        // factor on alpha falls from 0.6 there through 0.3 halfway to 0 at the rim.
        for (Brush::Point& point : lit.Points())
            point.Tint =
                Color::White().WithAlpha(point.Tint.a * ShineAlpha * (1 - flank.Depth(point.Position) / halfWidth));
        brush.Fill(lit.Points(), texture);
    }
}

} // namespace

Image::Image(std::string_view sprite, Color color) {
    SetSprite(sprite);
    SetColor(color);
    SetBlocksInput(true);
}

std::string_view Image::GetSprite() const { return _sprite->Name; }

void Image::SetSprite(std::string_view name) { _sprite = &Sprite::Find(name); }

void Image::Paint(Brush& brush) const {
    const Area area = DrawnArea();
    if (_fill <= 0 || area.IsEmpty()) return;
    const bool isRadial = _fillKind == FillKind::Clockwise || _fillKind == FillKind::CounterClockwise;
    ForEachSlice(*_sprite, area, _borderScale, GetColor(), [&](Patch patch, const TextureRef& texture) {
        // SetFill clamps, so a full image holds exactly 1 and needs no cut.
        if (_fill == 1)
            brush.Fill(patch.Points(), texture);
        else if (isRadial)
            PaintSector(brush, texture, patch, area.Center(), _fillKind == FillKind::Clockwise ? 1 : -1, _fill);
        else
            brush.Fill(patch.Within(BarEdge(area, _fillKind, _fill)).Points(), texture);
        if (_shineLocation < 1) PaintShine(brush, texture, patch, area, _shineLocation);
    });
}

Area Image::DrawnArea() const {
    const Area area = GetRect().LocalArea();
    if (!_keepsAspect) return area;
    // The smaller ratio wins: a 40 by 40 sprite in 100 by 50 has ratios 2.5 and 1.25, and is drawn
    // 50 by 50 in the centre.
    const Vec2 fit = area.Size() / _sprite->Size();
    const Vec2 half = _sprite->Size() * std::min(fit.x, fit.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

} // namespace engine
