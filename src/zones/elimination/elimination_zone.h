#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// Where an NPC is sent to be put down.
class EliminationZone final : public engine::Behaviour {
public:
    /// Its corpse is to be taken away.
    static inline engine::Event<NPC&> OnEliminateNPC;
};

} // namespace sequora
