#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// Carries a dead NPC's body.
class RagdollGrabber final : public engine::Behaviour {
public:
    static inline engine::Event<NPC&> OnSuccessfulGrabRagdoll;
    static inline engine::Event<NPC&> OnSuccessfulUngrabRagdoll;
};

} // namespace sequora
