#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

#include <memory>

namespace sequora {

class NPC;
struct NPCListSaveData;
struct NPCLocationSaveData;
struct NPCMeshListSettingsSO;
struct NPCMeshSettingsSO;
struct NPCSaveData;
struct SaveData;
enum class ZoneTypes;

/// Owns every living NPC: spawns, saves and restores them, runs their night, and takes them back when they are gone.
class NPCManager final : public engine::Behaviour {
public:
    static inline engine::Event<NPCManager&, SaveData&> OnNeedToSpawnQueue;
    /// A saved NPC is back; the zone of its location puts it on its point.
    static inline engine::Event<NPC&, const NPCLocationSaveData&> OnLoadNPC;
    /// The Sequora zone has turned to zombies overnight, or was found so on loading.
    static inline engine::Event<> OnContaminateSequora;

    static NPCManager& Build(engine::Object& object);

    /// In a body that no living NPC has, as far as there is one.
    NPC& GenerateNPC();
    /// An authored body; any body for an empty key, or one that the bodies have not.
    NPC& GenerateExactMeshNPC(std::string_view bodyKey);
    /// Returns it to the pool. Nothing happens if the life that the handle was taken from has already ended.
    void ReleaseNPC(engine::Handle<NPC> npc);

    /// In the order in which they were spawned. Corpses are not among them.
    const std::vector<engine::Handle<NPC>>& LiveNPCs() const { return _npc; }
    int QueueSize() const;
    bool HasMovingNPC() const;
    bool HasRecheckNPC() const;
    bool HasAttackingNPC() const;

private:
    void OnEnable() override;
    void OnPrepareSave();
    void OnLoadSave(SaveData& data);
    void OnNewDay();
    void OnRemoveNPC(NPC& npc);
    void OnTryToRemoveNPCOnNewDay(NPC& npc);
    void OnDestroyNPC(engine::Handle<NPC> npc);

    NPC& SpawnNPC(const NPCMeshSettingsSO& body);
    void LoadNPCList(const NPCListSaveData& list);
    /// `wasContaminated`: the zone had already turned on an earlier night and has not been cleared.
    void CheckZoneContamination(bool wasContaminated);
    std::vector<engine::Handle<NPC>> NPCsIn(ZoneTypes zone) const;
    bool IsSequoraContaminated() const;

    const NPCMeshListSettingsSO* _npcMeshesConfig = nullptr; ///< Lives as long as the world.
    engine::Template<NPC> _npcTemplate;
    std::vector<engine::Handle<NPC>> _npc;
    /// The body of each live NPC, at the same index.
    std::vector<const NPCMeshSettingsSO*> _meshes;
};

} // namespace sequora
