#pragma once

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle; Y is up.
struct Area {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    Area Grown(float margin) const { return {Min - margin, Max + margin}; }
    Area Intersection(const Area& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Area&) const = default;
};

/// A distance from each side of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Area Inside(const Area& area) const { return {area.Min + Vec2(Left, Bottom), area.Max - Vec2(Right, Top)}; }
};

/// Points of a rectangle, as fractions of its size: for anchors, pivots and alignment.
namespace anchor {
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};
} // namespace anchor

/// As a width or height: as much as the text or layout inside needs, or as the layout outside gives.
inline constexpr float Auto = 0;

/// Where a Rect lies in its parent. The default fills the parent, or takes the next place in the parent's layout.
struct Box {
    Vec2 AnchorMin{0};
    Vec2 AnchorMax{1};
    Vec2 Pivot{0.5f};
    Vec2 Position{0};        ///< Of the pivot, from its place between the anchors.
    Vec2 Size{Auto};         ///< Added to the distance between the anchors.
    float Grow = 0;          ///< Its share of the room left in a row or column.
    bool IsFloating = false; ///< The parent's layout leaves it alone.
};

namespace box {

// These take their turn in the parent's layout. Where there is none they are centred.

inline Box Sized(float width, float height) {
    return {anchor::Center, anchor::Center, anchor::Center, {}, {width, height}};
}
inline Box Sized(float side) { return Sized(side, side); }
inline Box Grow(float share = 1) { return {.Grow = share}; }

// These float.

/// Its own `point` lies on the same point of the parent, moved by `offset`.
inline Box At(Vec2 point, Vec2 offset = {}, Vec2 size = {}) { return {point, point, point, offset, size, 0, true}; }
/// Its centre lies on the parent's `point`, moved by `offset`: for what turns or swells.
inline Box Around(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, anchor::Center, offset, size, 0, true}; }
inline Box Fill(Insets insets = {}) {
    const Vec2 shift = Vec2(insets.Left - insets.Right, insets.Bottom - insets.Top) * 0.5f;
    return {.Position = shift, .Size = -insets.Total(), .IsFloating = true};
}
/// A strip along the whole of one side: anchor::Top, Bottom, Left or Right.
inline Box Along(Vec2 side, float thickness) {
    const Vec2 span(side.x == 0.5f, side.y == 0.5f);
    return {side - span * 0.5f, side + span * 0.5f, side, {}, (1.0f - span) * thickness, 0, true};
}

} // namespace box
} // namespace engine
