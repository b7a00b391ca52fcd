#pragma once

#include "engine/core/fields.h"
#include "npc/baggage/npc_baggage_save_data.h"
#include "npc/health/health_status_data.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One authored person of the first days' queues.
struct PredefinedNPCData {
    /// The key of the body; empty for any body.
    std::string Mesh;
    HealthStatusData Health;
    bool HasPredefinedBaggage = false;
    std::vector<BaggageItemSaveData> Baggage;
    bool HasPredefinedBribe = false;
    bool HasHat = false;
    bool HasGlasses = false;
    bool HasMask = false;
    ENGINE_FIELDS(Mesh, Health, HasPredefinedBaggage, Baggage, HasPredefinedBribe, HasHat, HasGlasses, HasMask)
};

struct PredefinedQueueSO {
    std::vector<PredefinedNPCData> NPC;
    ENGINE_FIELDS(NPC)

    int Size() const { return static_cast<int>(NPC.size()); }
    const PredefinedNPCData& GetNPCData(int index) const { return NPC.at(index); }
    /// Copies, front first.
    std::vector<HealthStatusData> GetStatuses() const;
};

/// settings/npc/predefined_days.json: the queues of the first days, which teach the game, and a queue for trying
/// things out that takes the place of every day while UseTestPredefinedMode is on.
struct PredefinedDaysSO {
    /// Entry d is day number d's.
    std::vector<PredefinedQueueSO> Queue;
    bool UseTestPredefinedMode = false;
    PredefinedQueueSO TestQueue;
    ENGINE_FIELDS(Queue, UseTestPredefinedMode, TestQueue)

    static const PredefinedDaysSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// The authored queue that day number `day` has, or null if it is a generated day.
    const PredefinedQueueSO* QueueFor(int day) const;
};

} // namespace sequora
