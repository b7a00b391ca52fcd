#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// Sits beside each collider of a body, and leads to its NPC even when the skeleton has been carried off.
class NPCScannerCapsule final : public engine::Behaviour {
public:
    engine::Handle<sequora::NPC> NPC() const { return _npc; }
    void SetNPC(engine::Handle<sequora::NPC> npc) { _npc = npc; }

private:
    engine::Handle<sequora::NPC> _npc;
};

} // namespace sequora
