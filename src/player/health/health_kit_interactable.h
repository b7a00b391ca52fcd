#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// A first-aid kit that restores the player for a price.
class HealthKitInteractable final : public engine::Behaviour {
public:
    static inline engine::Event<> OnHeal;
};

} // namespace sequora
