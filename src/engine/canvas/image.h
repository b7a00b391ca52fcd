#pragma once

#include "engine/canvas/box.h"
#include "engine/canvas/graphic.h"

namespace engine {

struct Sprite;

/// How a partly filled image grows. The radial kinds start at the top.
enum class FillKind { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite stretched over its rectangle and tinted; with no sprite, a plain colour. A sprite that has a border
/// is sliced: its corners keep their size.
class Image final : public Graphic {
public:
    explicit Image(std::string_view sprite = {}, Color color = Color::White());

    /// Sprites go by name: "FEATURE/NAME" for a baked icon or drawing, or the name of any baked texture.
    std::string_view GetSprite() const;
    void SetSprite(std::string_view name);

    /// The part that is drawn, 0..1.
    float Fill() const { return _fill; }
    void SetFill(float amount) { _fill = Clamp01(amount); }
    FillKind GetFillKind() const { return _fillKind; }
    void SetFillKind(FillKind kind) { _fillKind = kind; }

    /// Fits the sprite inside the rectangle instead of stretching it.
    void SetKeepsAspect(bool keepsAspect) { _keepsAspect = keepsAspect; }
    /// Scales a sliced sprite's corners.
    void SetBorderScale(float scale) { _borderScale = scale; }

    /// A slanted highlight, which crosses the image as this runs from -0.25 to 1. At either end it is unseen.
    float ShineLocation() const { return _shineLocation; }
    void SetShineLocation(float location) { _shineLocation = location; }

    void Paint(Brush& brush) const override;

private:
    Area DrawnArea() const;

    const Sprite* _sprite = nullptr; ///< Lives as long as the world.
    float _fill = 1;
    FillKind _fillKind = FillKind::FromLeft;
    bool _keepsAspect = false;
    float _borderScale = 1;
    float _shineLocation = 1;
};

} // namespace engine
