#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Brush;
class Rect;

/// Base of whatever a canvas draws: images, texts and lines. Parents are drawn first, then siblings in order.
class Graphic : public Behaviour {
public:
    Rect& GetRect() const { return *_rect; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether its rectangle catches touches, however transparent it is. Only images do at first.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }
    /// Widens what catches touches, so that a small control still suits a thumb.
    float HitMargin() const { return _hitMargin; }
    void SetHitMargin(float margin) { _hitMargin = margin; }

    /// Draws in the object's own space.
    virtual void Paint(Brush& brush) const = 0;

protected:
    void OnAttach() override;
    /// Call when ContentWidth or ContentHeight may have changed.
    void OnContentChanged();

private:
    friend class Rect;

    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }

    Rect* _rect = nullptr; ///< On the same object.
    Color _color;
    bool _blocksInput = false;
    float _hitMargin = 0;
};

} // namespace engine
