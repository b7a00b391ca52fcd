#pragma once

#include "engine/scene/behaviour.h"
#include "npc/queue/queue_generator.h"

namespace sequora {

class NPC;
class NPCManager;
struct NPCLocationSaveData;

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

private:
    void OnEnable() override;
    void CreateQueue(NPCManager& manager, SaveData& data);
    void OnCallToCheckZone(engine::Object& checkPoint);
    void OnInspection(NPC& npc, ZoneTypes decision, bool isFromRecheck);
    void OnNPCDeath(NPC& npc);
    void OnLoadNPC(NPC& npc, const NPCLocationSaveData& location);

    void JoinQueue(NPC& npc, int pointNumber);
    void MoveQueue();
    /// True if `npc` was the one at the check point and someone still waits.
    bool TryToRearm(const NPC& npc) const;

    std::vector<engine::Handle<engine::Object>> _queuePoints;
    QueueGenerator _queueGenerator;
    engine::Handle<NPC> _npcOnCheckZone;
    std::vector<engine::Handle<NPC>> _queue;
};

} // namespace sequora
