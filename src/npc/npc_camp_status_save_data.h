#pragma once

#include "engine/core/fields.h"

namespace sequora {

enum class NPCCampConditionTypes { Sick, Healthy, Happy };

/// How an NPC fares in the camp.
struct NPCCampStatusSaveData {
    NPCCampConditionTypes Condition = NPCCampConditionTypes::Healthy;
    ENGINE_FIELDS(Condition)

    /// One night on these supplies. The sick need aid and food to recover; the others fall sick without food, and
    /// are happy with food and water.
    void UpdateCondition(bool hasAid, bool hasFood, bool hasWater);
};

} // namespace sequora
