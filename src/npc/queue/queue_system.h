#pragma once

#include "engine/scene/behaviour.h"
#include "npc/baggage/baggage_generator.h"
#include "npc/queue/bribe_generator.h"
#include "npc/queue/clothes_generator.h"
#include "npc/queue/queue_generator.h"
#include "zones/zone_types.h"

namespace sequora {

class NPC;
class NPCManager;
struct NPCLocationSaveData;
struct NPCSpawnPositionSettingsSO;
struct SaveData;

/// The day's line at the gate: it has the people generated and spawned, and moves them up as they are called.
class QueueSystem final : public engine::Behaviour {
public:
    /// With the seconds until the next NPC may be called.
    static inline engine::Event<float> OnReadyToCallNextNPC;
    /// With the NPC called, how many came today and how many still wait.
    static inline engine::Event<NPC&, int, int> OnCallFromQueue;

    /// The points run from the front of the line to its back.
    static QueueSystem& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> queuePoints);

    /// Front first.
    const std::vector<engine::Handle<NPC>>& Waiting() const { return _queue; }
    engine::Handle<NPC> NPCOnCheckZone() const { return _npcOnCheckZone; }
    /// Sends the first in line to the check point, and the rest up one place.
    void OnCallToCheckZone(engine::Object& checkPoint);

private:
    void OnEnable() override;
    void CreateQueue(NPCManager& manager, SaveData& data);
    void OnInspection(NPC& npc, ZoneTypes decision, bool isFromRecheck);
    void OnNPCDeath(NPC& npc);
    void OnLoadNPC(NPC& npc, const NPCLocationSaveData& location);

    QueueDemand DemandFor(const SaveData& data) const;
    void PlaceAtPoint(NPC& npc, int pointNumber) const;
    void MoveQueue();
    /// A saved place that the line no longer has is its last.
    engine::Object& Point(int number) const;

    const NPCSpawnPositionSettingsSO* _spawnPositionSettings = nullptr; ///< Lives as long as the world.
    std::vector<engine::Handle<engine::Object>> _queuePoints;
    std::optional<QueueGenerator> _queueGenerator;
    std::optional<BaggageGenerator> _baggageGenerator;
    std::optional<BribeGenerator> _bribeGenerator;
    std::optional<ClothesGenerator> _clothesGenerator;
    engine::Handle<NPCManager> _npcManager;
    engine::Handle<NPC> _npcOnCheckZone;
    std::vector<engine::Handle<NPC>> _queue;
};

} // namespace sequora
