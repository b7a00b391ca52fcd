#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The player's health.
class PlayerHealthHandler final : public engine::Behaviour {
public:
    /// With the health, 0..1.
    static inline engine::Event<float> OnUpdateHealth;
};

} // namespace sequora
