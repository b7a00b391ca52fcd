/*
 * Keeps the list of living NPCs in step with what the zones, the day and the save system report
 * through events. Spawning adds an NPC and its body to two parallel lists; death or destruction
 * takes them off, and release hands the object back to the pool. Loading rebuilds the NPCs from
 * the saved records, and saving collects those records again. A new day first lets every listed
 * NPC's health evolve, then settles whether the Sequora zone has turned, and asks for the next
 * queue last.
 */
#include "npc/npc_manager.h"

#include "combat/fight/boss_fight_handler.h"
#include "engine/core/log.h"
#include "engine/scene/pool.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/health/npc_health.h"
#include "npc/motion/npc_agent.h"
#include "npc/npc.h"
#include "npc/npc_list_save_data.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/destruction/destroy_ragdoll_mechanism.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/lab/laboratory_bed_ragdoll_zone.h"
#include "zones/sequora/sequora_zone.h"

#include <algorithm>

namespace sequora {

NPCManager& NPCManager::Build(engine::Object& object) {
    NPCManager& manager = object.Add<NPCManager>();
    manager._npcMeshesConfig = &NPCMeshListSettingsSO::Load();
    manager._npcTemplate = {"NPC", NPC::Build};
    return manager;
}

void NPCManager::OnEnable() {
    Listen(SaveSystem::OnPrepareSave, &NPCManager::OnPrepareSave);
    Listen(SaveSystem::OnLoadSave, &NPCManager::OnLoadSave);
    Listen(DayManager::OnNewDay, &NPCManager::OnNewDay);
    // Shared by the four zone events below, which all end in ReleaseNPC. A handle that no longer
    // fits its NPC is dropped there.
    const auto release = [this](NPC& npc) { ReleaseNPC(npc); };
    Listen(EliminationZone::OnEliminateNPC, release);
    Listen(SequoraZone::OnClearNPC, release);
    Listen(DecontaminationRoom::OnDecontaminateNPC, release);
    Listen(CampZone::OnReleaseNPC, release);
    Listen(NPC::OnDeath, &NPCManager::OnRemoveNPC);
    Listen(NPC::OnTryToRemoveNPCOnNewDay, &NPCManager::OnTryToRemoveNPCOnNewDay);
    Listen(DestroyRagdollMechanism::OnDestroyNPC, [this](const std::vector<engine::Handle<NPC>>& npcs) {
        for (const engine::Handle<NPC>& npc : npcs) OnDestroyNPC(npc);
    });
    Listen(LaboratoryBedRagdollZone::OnDestroyNPC, &NPCManager::OnDestroyNPC);
}

// _npc and _meshes grow together here, because removal relies on both having the same index for
// the same NPC.
NPC& NPCManager::SpawnNPC(const NPCMeshSettingsSO& body) {
    NPC& npc = engine::Pool::Spawn(_npcTemplate, Owner());
    npc.Create(body);
    _npc.emplace_back(npc);
    _meshes.push_back(&body);
    return npc;
}

NPC& NPCManager::GenerateNPC() { return SpawnNPC(_npcMeshesConfig->GetRandomConfigExcept(_meshes)); }

// GetConfigByKey gives null for a key without a body, and the NPC then gets a random one.
NPC& NPCManager::GenerateExactMeshNPC(std::string_view bodyKey) {
    const NPCMeshSettingsSO* body = _npcMeshesConfig->GetConfigByKey(bodyKey);
    return body ? SpawnNPC(*body) : GenerateNPC();
}

void NPCManager::ReleaseNPC(engine::Handle<NPC> npc) {
    // A corpse may be handed over twice, by the night and by a mechanism: the second time it may already be
    // someone else, or waiting in the pool.
    if (!npc.IsSameLife() || engine::Pool::IsReleased(npc->Owner())) return;
    // Remove has to come before the release, while the object still belongs to this life of the
    // NPC.
    npc->Remove();
    engine::Pool::Release(npc->Owner());
}

// Takes the NPC off both lists but leaves its object in the scene, so the corpse still has to be
// released elsewhere. The early return keeps an NPC that is no longer listed from being counted as
// eliminated again.
void NPCManager::OnRemoveNPC(NPC& npc) {
    const auto found = std::ranges::find(_npc, engine::Handle<NPC>(npc));
    if (found == _npc.end()) return;
    // The index is taken from the iterator before _npc is erased, since erasing invalidates it. An
    // NPC at index 2 loses _meshes[2] and then _npc[2].
    _meshes.erase(_meshes.begin() + (found - _npc.begin()));
    _npc.erase(found);
    SaveSystem::Data().Elimination.OnEliminateNPC();
}

// The opening day itself is included: if it is 5, a corpse is still released on day 5 and stays
// from day 6 on.
void NPCManager::OnTryToRemoveNPCOnNewDay(NPC& npc) {
    // Corpses vanish overnight until there is a way to dispose of them.
    if (SaveSystem::Data().Day.Number <= DestroyNPCZoneSettingsSO::Load().DayToOpenDestroyNPC) ReleaseNPC(npc);
}

// Handles both the living and corpses that OnRemoveNPC has already taken off the lists: the latter
// are not found, yet are still released. Unlike OnRemoveNPC, it does not call the elimination
// counter itself.
void NPCManager::OnDestroyNPC(engine::Handle<NPC> npc) {
    if (!npc.IsSameLife()) return;
    const auto found = std::ranges::find(_npc, npc);
    if (found != _npc.end()) {
        _meshes.erase(_meshes.begin() + (found - _npc.begin()));
        _npc.erase(found);
    }
    ReleaseNPC(npc);
}

int NPCManager::QueueSize() const { return static_cast<int>(NPCsIn(ZoneTypes::Queue).size()); }

bool NPCManager::HasMovingNPC() const {
    return std::ranges::any_of(_npc, [](const engine::Handle<NPC>& npc) { return npc->IsMoving(); });
}

bool NPCManager::HasRecheckNPC() const { return !NPCsIn(ZoneTypes::Recheck).empty(); }

bool NPCManager::HasAttackingNPC() const {
    return std::ranges::any_of(_npc, [](const engine::Handle<NPC>& npc) { return npc->IsAttacked(); });
}

// Returns a list of its own, so a caller can go through it while _npc changes.
std::vector<engine::Handle<NPC>> NPCManager::NPCsIn(ZoneTypes zone) const {
    std::vector<engine::Handle<NPC>> found;
    for (const engine::Handle<NPC>& npc : _npc)
        if (npc->Data().Location.Zone == zone) found.push_back(npc);
    return found;
}

void NPCManager::OnPrepareSave() {
    NPCListSaveData::Records records;
    // An attacker is not saved: it would come back at the gate as if nothing had happened.
    for (const engine::Handle<NPC>& npc : _npc)
        if (!npc->Agent().IsAttackPlayer()) records.push_back(npc->GetSaveData());
    SaveSystem::Data().NPC.UpdateNPC(std::move(records));
}

// The queue is asked for before the saved NPCs are restored, and only if today's has not been
// spawned and nobody is left in the queue or at the check point. The contamination check needs the
// restored NPCs, so it follows LoadNPCList.
void NPCManager::OnLoadSave(SaveData& data) {
    if (!data.Day.QueueIsSpawnedToday && data.NPC.IsReadyToSpawnQueue()) OnNeedToSpawnQueue.Raise(*this, data);
    LoadNPCList(data.NPC);
    const auto sequora = NPCsIn(ZoneTypes::Sequora);
    if (std::ranges::any_of(sequora, [](const engine::Handle<NPC>& npc) { return npc->IsZombie(); }))
        OnContaminateSequora.Raise();
    SaveSystem::Instance()->Save(false, false);
}

void NPCManager::LoadNPCList(const NPCListSaveData& list) {
    // The queue, asked for just before, has already put its own people on the list; they are not in this one.
    const NPCListSaveData::Records saved = list.NPCList;
    // The copy holds the same shared records, so replacing the list during the loop does no harm,
    // while a change to a record still reaches the saved data.
    for (const std::shared_ptr<NPCSaveData>& record : saved) {
        const NPCMeshSettingsSO* body = _npcMeshesConfig->GetConfigByKey(record->View->MeshViewKey);
        if (!body) {
            // A body that the game no longer has: the same person comes back in another.
            engine::log::Warning("No body {} any more; {} {} takes another", record->View->MeshViewKey,
                                 record->Info->Name, record->Info->Surname);
            // Only the bodies spawned so far are excluded, so a record further down the list may
            // still bring the same one. Writing the new key into the record lets the next load
            // find the body directly.
            body = &_npcMeshesConfig->GetRandomConfigExcept(_meshes);
            record->View->MeshViewKey = body->Key;
        }
        // The record is loaded before the event, so that listeners receive an NPC that already has
        // its data.
        NPC& npc = SpawnNPC(*body);
        npc.Load(record);
        OnLoadNPC.Raise(npc, record->Location);
    }
}

// The zone must be tested for occupants because all_of is true for an empty one. The contamination
// list tells a zone that was already dealt with from one where zombies have only just appeared.
bool NPCManager::IsSequoraContaminated() const {
    const auto sequora = NPCsIn(ZoneTypes::Sequora);
    return !SaveSystem::Data().NPC.ContaminationList.empty() && !sequora.empty() &&
           std::ranges::all_of(sequora, [](const engine::Handle<NPC>& npc) { return npc->IsZombie(); });
}

void NPCManager::OnNewDay() {
    // Must be read before health evolves, since that can create the zombies that the check looks
    // for.
    const bool wasContaminated = IsSequoraContaminated();
    // Goes through a copy because a death during the loop would erase from _npc and invalidate the
    // iteration.
    for (const engine::Handle<NPC>& npc : std::vector(_npc)) npc->ProccessHealthEvolution();
    CheckZoneContamination(wasContaminated);
    OnNeedToSpawnQueue.Raise(*this, SaveSystem::Data());
}

// One zombie is enough to turn the whole zone. With three occupants of whom one is a zombie, three
// snapshots are stored and the other two are turned.
void NPCManager::CheckZoneContamination(bool wasContaminated) {
    SaveData& data = SaveSystem::Data();
    const std::vector<engine::Handle<NPC>> sequora = NPCsIn(ZoneTypes::Sequora);
    // Added before the early return, so quiet nights count as well: four occupants add 4 each
    // night.
    data.Analytics.NightInSequoraNPC += static_cast<int>(sequora.size());
    const bool hasZombie = std::ranges::any_of(sequora, [](const engine::Handle<NPC>& npc) { return npc->IsZombie(); });
    if (!hasZombie) return;
    // A zone that turned on an earlier night keeps the records from before it turned: clearing it pays by those.
    if (!wasContaminated) {
        // UpdateContaminationList appends, so records of an earlier contamination have to go
        // first.
        data.NPC.ContaminationList.clear();
        std::vector<HealthStatusData> beforeTheTurn;
        for (const engine::Handle<NPC>& npc : sequora) {
            // The order matters: the snapshot has to include the updated detection data, and has
            // to be taken before SetZombieState changes the health.
            npc->Health().UpdateDetectedData();
            beforeTheTurn.push_back(npc->Data().Health->Snapshot());
            if (!npc->IsZombie()) npc->SetZombieState();
        }
        data.NPC.UpdateContaminationList(beforeTheTurn);
    }
    // Reached on every night that leaves a zombie in the zone, not just on the one when it turned.
    GlobalEventsManager::NewDayEvent(NewDayEventTypes::SequoraFail, 0);
    OnContaminateSequora.Raise();
}

} // namespace sequora
