#pragma once

#include "engine/canvas/control.h"

namespace engine {

struct SliderRange {
    float Min = 0;
    float Max = 1;
    bool IsWhole = false; ///< Only whole numbers.
};

/// A value that follows a finger along the width of its rectangle.
class Slider final : public Control {
public:
    explicit Slider(const SliderRange& range = {}) : _range(range), _value(range.Min) {}

    /// On every change, by a finger or by SetValue.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    /// The value's place in the range, 0..1.
    float Fraction() const { return InverseLerp(_range.Min, _range.Max, _value); }

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;

    SliderRange _range;
    float _value;
};

} // namespace engine
