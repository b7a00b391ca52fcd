/*
 * Maps a finger's place along the track to a value in the range. A press acts like a drag, so the
 * value jumps to the finger at once.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/rect.h"

namespace engine {

void Slider::SetValue(float value) {
    value = Clamp(_range.IsWhole ? std::round(value) : value, _range.Min, _range.Max);
    // The value is stored before either event, and an unchanged one raises none, so a handler may
    // set it again without looping.
    if (value == _value) return;
    _value = value;
    OnLookChanged.Raise();
    OnValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsUsable()) return;
    const Rect& rect = Rect::Of(Owner());
    const Area track = rect.LocalArea();
    SetValue(
        Lerp(_range.Min, _range.Max, InverseLerp(track.Min.x, track.Max.x, rect.ScreenToLocal(pointer.Position).x)));
}

} // namespace engine
