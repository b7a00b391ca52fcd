#pragma once

#include "npc/health/symptom_types.h"

#include <vector>

namespace sequora {

/// The catalogue of symptoms.
struct SymptomsList {
    /// True for the mild kinds.
    static bool HasInfectedForm(SymptomTypes kind);
    /// What a mild kind turns into overnight; necrosis for any other kind.
    static SymptomTypes GetInfectedForm(SymptomTypes kind);
    /// What every zombie shows.
    static std::vector<SymptomTypes> GetZombieSymptoms();
    /// `kind` is mild and the list holds its infected form: nobody carries both.
    static bool IsSymptomAlreadyIncludedInAnotherForm(const std::vector<SymptomTypes>& list, SymptomTypes kind);
};

} // namespace sequora
