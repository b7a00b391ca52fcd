#pragma once

#include "engine/core/fields.h"
#include "npc/health/symptom_types.h"

namespace sequora {

/// The catalogue's entry for one kind of symptom.
struct SymptomSettings {
    SymptomTypes Type{};
    SymptomDangerTypes Danger = SymptomDangerTypes::Suspicious;
    ENGINE_FIELDS(Type, Danger)
};

} // namespace sequora
