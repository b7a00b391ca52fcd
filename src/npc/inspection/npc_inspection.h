#pragma once

#include "player/stations/mini_game.h"

namespace sequora {

class NPC;

/// The station at which the player looks an NPC over and decides its fate.
class NPCInspection final : public MiniGame {
public:
    /// The player calls a held NPC back for another look.
    static inline engine::Event<NPC&> OnCallToRecheck;
};

} // namespace sequora
