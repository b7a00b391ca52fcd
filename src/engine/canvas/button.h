#pragma once

#include "engine/canvas/control.h"

namespace engine {

/// Reports taps on the images of its object and of the objects below.
class Button final : public Control {
public:
    Event<> OnClick;

    /// As a tap would: nothing happens unless it is usable.
    void Click() {
        if (IsUsable()) OnClick.Raise();
    }

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace engine
