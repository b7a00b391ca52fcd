#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The spray can in the player's hand.
class SprayHandler final : public engine::Behaviour {
public:
    static inline engine::Event<> OnStartConsumeSpray;
    static inline engine::Event<> OnStopConsumeSpray;
};

} // namespace sequora
