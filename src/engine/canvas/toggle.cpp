/*
 * Flips a flag on a click while usable, storing it before any event so that handlers read the new
 * state.
 */
#include "engine/canvas/toggle.h"

namespace engine {

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    SetOnWithoutNotice(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnWithoutNotice(bool isOn) {
    _isOn = isOn;
    OnLookChanged.Raise();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!_isOn);
}

} // namespace engine
