#pragma once

#include "engine/canvas/control.h"

namespace engine {

/// A flag that each tap turns over.
class Toggle final : public Control {
public:
    /// On every change, by a tap or by SetOn.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotice(bool isOn);

private:
    void OnPointerClick(const PointerEvent&) override;

    bool _isOn = false;
};

} // namespace engine
