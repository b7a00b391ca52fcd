#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Gives a reward for each day on which the game is played.
class DailyRewardSystem final : public engine::Behaviour {
public:
    /// With whether a reward is waiting.
    static inline engine::Event<bool> OnInitializeDailyRewardStatus;
};

} // namespace sequora
