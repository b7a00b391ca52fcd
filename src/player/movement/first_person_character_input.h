#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Turns the pads and buttons into the character's movement.
class FirstPersonCharacterInput final : public engine::Behaviour {
public:
    /// With the seconds of real time until the player is back on their feet.
    static inline engine::Event<float> OnJump;
};

} // namespace sequora
