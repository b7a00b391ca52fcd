#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The button that switches the scanner's ultraviolet lamp.
class UVModeButton final : public engine::Behaviour {
public:
    /// With whether the lamp is on.
    static inline engine::Event<bool> OnUVModeStatusChanged;
};

} // namespace sequora
