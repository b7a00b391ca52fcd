#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

/// Base of buttons, toggles and sliders: something a finger works, unless it or a group above says no.
class Control : public Behaviour, public PointerHandler {
public:
    /// When it is pressed or let go, or its own switch changes: for whatever draws it.
    Event<> OnLookChanged;

    /// Its own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    /// It is running, and interactable both itself and by every group above.
    bool IsUsable() const;
    bool IsPressed() const { return _pressCount > 0; }

protected:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    bool _isInteractable = true;
    int _pressCount = 0;
};

} // namespace engine
