/*
 * Counts the pointers that hold a control, so that its look changes on the first press and the
 * last release.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/inspection.h"

#include <utility>

namespace engine {

void Control::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) OnLookChanged.Raise();
}

bool Control::IsUsable() const { return IsRunning() && _isInteractable && canvas::IsInteractable(Owner()); }

void Control::OnPointerDown(const PointerEvent&) {
    if (IsUsable() && ++_pressCount == 1) OnLookChanged.Raise();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release without a counted press leaves the count at zero, not below.
    if (_pressCount > 0 && --_pressCount == 0) OnLookChanged.Raise();
}

} // namespace engine
