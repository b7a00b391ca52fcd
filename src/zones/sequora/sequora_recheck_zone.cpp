/*
 * Tracks the single NPC that holds the recheck spot, through one handle that the event handlers
 * share. A call-back claims the spot, arrival or a loaded save sets the holder again, and a
 * decision or a death empties it. While the handle is set, further calls are turned away.
 */
#include "zones/sequora/sequora_recheck_zone.h"

#include "npc/inspection/npc_inspection.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {

SequoraRecheckZone& SequoraRecheckZone::Build(engine::Object& object, SequoraZone& zone) {
    SequoraRecheckZone& recheck = object.Add<SequoraRecheckZone>();
    recheck._zone = zone;
    return recheck;
}

void SequoraRecheckZone::OnEnable() {
    Listen(sequora::NPC::OnInspection, &SequoraRecheckZone::OnInspectionNPC);
    Listen(NPCInspection::OnCallToRecheck, &SequoraRecheckZone::OnCallToRecheck);
    Listen(NPCManager::OnLoadNPC, &SequoraRecheckZone::OnLoadNPC);
    Listen(sequora::NPC::OnReachDestinationEvent, &SequoraRecheckZone::OnReachDestination);
    Listen(sequora::NPC::OnDeath, &SequoraRecheckZone::OnDeath);
}

void SequoraRecheckZone::OnCallToRecheck(sequora::NPC& npc) {
    if (IsBusy()) {
        OnRecheckZoneIsBusy.Raise();
        return;
    }
    // Claimed before the walk begins, so a second call is refused while this NPC is still on its
    // way.
    _npc = npc;
    npc.SetLocation(ZoneTypes::Recheck, 0);
    // Its place is free before it leaves, and the walk may end inside MoveTo.
    _zone->ReleasePlace(npc);
    npc.MoveTo(NPCNavigationTarget::RecheckZone, Owner());
}

void SequoraRecheckZone::OnInspectionNPC(sequora::NPC& npc, ZoneTypes, bool) {
    // The event may concern an NPC other than the holder, and that must not free the spot. Which
    // zone was chosen makes no difference.
    if (_npc.Get() == &npc) _npc = {};
}

void SequoraRecheckZone::OnReachDestination(sequora::NPC& npc, NPCNavigationTarget target) {
    if (target != NPCNavigationTarget::RecheckZone) return;
    _npc = npc;
    npc.ReachIdlePoint(Owner(), ZoneTargetPointAnimationType::Stay);
}

void SequoraRecheckZone::OnLoadNPC(sequora::NPC& npc, const NPCLocationSaveData& location) {
    if (location.Zone != ZoneTypes::Recheck) return;
    // The holder is rebuilt from the NPC's own saved location.
    _npc = npc;
    npc.SetStartPoint(Owner());
}

void SequoraRecheckZone::OnDeath(sequora::NPC& npc) {
    if (_npc.Get() == &npc) _npc = {};
}

} // namespace sequora
