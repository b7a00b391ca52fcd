#pragma once

#include "npc/npc_save_data.h"

#include <memory>
#include <vector>

namespace sequora {

/// Every living NPC.
struct NPCListSaveData {
    using Records = std::vector<std::shared_ptr<NPCSaveData>>;

    /// The live NPCs' own records, in the NPC manager's order. Never null.
    Records NPCList;
    /// The health of the Sequora zone's occupants as it was before the night on which the zone turned.
    std::vector<HealthStatusData> ContaminationList;
    ENGINE_FIELDS(NPCList, ContaminationList)

    /// Takes the records of those who are to be saved: everyone alive who is not attacking the player.
    void UpdateNPC(Records records) { NPCList = std::move(records); }
    /// Appends.
    void UpdateContaminationList(const std::vector<HealthStatusData>& records);

    int QueueSize() const { return CountIn(ZoneTypes::Queue); }
    int GetSequoraLoad() const { return CountIn(ZoneTypes::Sequora); }
    bool IsCheckZoneEmpty() const { return CountIn(ZoneTypes::Check) == 0; }
    /// Nobody waits in the queue or at the check point.
    bool IsReadyToSpawnQueue() const { return QueueSize() == 0 && IsCheckZoneEmpty(); }
    /// The Sequora zone is occupied, and by zombies alone.
    bool IsSequoraInfected() const;

private:
    int CountIn(ZoneTypes zone) const;
};

} // namespace sequora
