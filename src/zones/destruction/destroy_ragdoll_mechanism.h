#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// A machine that disposes of corpses.
class DestroyRagdollMechanism : public engine::Behaviour {
public:
    /// With the handles taken when the corpses went in, so that one which has been released since is left alone.
    static inline engine::Event<const std::vector<engine::Handle<NPC>>&> OnDestroyNPC;
};

} // namespace sequora
