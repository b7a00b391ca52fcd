#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// The laboratory's table, which takes a corpse for research.
class LaboratoryBedRagdollZone final : public engine::Behaviour {
public:
    /// With the handle taken when the corpse was laid down, so that one which has been released since is left alone.
    static inline engine::Event<engine::Handle<NPC>> OnDestroyNPC;
};

} // namespace sequora
