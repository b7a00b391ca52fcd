#pragma once

#include "engine/scene/behaviour.h"
#include "npc/npc_navigation_target.h"
#include "zones/zone_types.h"

namespace sequora {

class NPC;
class SequoraZone;
struct NPCLocationSaveData;

/// The one spot to which an occupant of the Sequora zone is called back for a second look and a new decision. It is
/// taken from the call until that NPC is decided on or dies.
class SequoraRecheckZone final : public engine::Behaviour {
public:
    /// A call-back found the spot taken.
    static inline engine::Event<> OnRecheckZoneIsBusy;

    /// On the level's RecheckPoint anchor.
    static SequoraRecheckZone& Build(engine::Object& object, SequoraZone& zone);

    bool IsBusy() const { return static_cast<bool>(_npc); }
    engine::Handle<sequora::NPC> NPC() const { return _npc; }

private:
    void OnEnable() override;

    void OnCallToRecheck(sequora::NPC& npc);
    void OnInspectionNPC(sequora::NPC& npc, ZoneTypes decision, bool fromRecheck);
    void OnReachDestination(sequora::NPC& npc, NPCNavigationTarget target);
    void OnLoadNPC(sequora::NPC& npc, const NPCLocationSaveData& location);
    void OnDeath(sequora::NPC& npc);

    engine::Handle<SequoraZone> _zone;
    engine::Handle<sequora::NPC> _npc;
};

} // namespace sequora
