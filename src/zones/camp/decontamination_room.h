#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// The way into the camp, which nobody sick comes out of.
class DecontaminationRoom final : public engine::Behaviour {
public:
    /// It has been killed here, and is to be taken away.
    static inline engine::Event<NPC&> OnDecontaminateNPC;
};

} // namespace sequora
