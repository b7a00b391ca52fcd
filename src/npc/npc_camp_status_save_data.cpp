/*
 * Works out an NPC's next camp condition from its present one and the night's supplies.
 */
#include "npc/npc_camp_status_save_data.h"

namespace sequora {

void NPCCampStatusSaveData::UpdateCondition(bool hasAid, bool hasFood, bool hasWater) {
    using enum NPCCampConditionTypes;
    // Food is tested first, so without it aid and water change nothing. A sick NPC recovers to
    // Healthy at best, even with water; Happy takes another night.
    if (!hasFood)
        Condition = Sick;
    else if (Condition == Sick)
        Condition = hasAid ? Healthy : Sick;
    else
        Condition = hasWater ? Happy : Healthy;
}

} // namespace sequora
