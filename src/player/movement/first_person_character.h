#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The player's walking body.
class FirstPersonCharacter final : public engine::Behaviour {
public:
    /// With where the foot fell.
    static inline engine::Event<engine::Vec3> OnFootStep;
};

} // namespace sequora
