#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// Holds the suspicious overnight.
class SequoraZone final : public engine::Behaviour {
public:
    /// An occupant of the contaminated zone has been killed, and is to be taken away.
    static inline engine::Event<NPC&> OnClearNPC;
};

} // namespace sequora
