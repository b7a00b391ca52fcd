#pragma once

#include "engine/scene/behaviour.h"
#include "player/stations/mini_games.h"

namespace sequora {

/// Base of every station: a place that the player steps up to and uses through a close-up view and a panel.
class MiniGame : public engine::Behaviour {
public:
    static inline engine::Event<MiniGames> OnStartMiniGame;
    static inline engine::Event<MiniGames> OnExitMiniGame;
};

} // namespace sequora
