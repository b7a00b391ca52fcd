/*
 * Answers questions about the zones by scanning the saved records, and extends the contamination
 * list.
 */
#include "npc/npc_list_save_data.h"

#include <algorithm>

namespace sequora {

void NPCListSaveData::UpdateContaminationList(const std::vector<HealthStatusData>& records) {
    ContaminationList.insert(ContaminationList.end(), records.begin(), records.end());
}

// The load is tested first because none_of is true for an empty zone, which would otherwise count
// as infected. One occupant who is not a zombie makes the result false.
bool NPCListSaveData::IsSequoraInfected() const {
    const auto isHumanInside = [](const auto& npc) {
        return npc->Location.Zone == ZoneTypes::Sequora && !npc->Health->IsZombie();
    };
    return GetSequoraLoad() > 0 && std::ranges::none_of(NPCList, isHumanInside);
}

int NPCListSaveData::CountIn(ZoneTypes zone) const {
    return static_cast<int>(std::ranges::count(NPCList, zone, [](const auto& npc) { return npc->Location.Zone; }));
}

} // namespace sequora
