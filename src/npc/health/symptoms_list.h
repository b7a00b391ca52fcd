#pragma once

#include "engine/core/fields.h"
#include "npc/health/symptom_settings.h"
#include "npc/health/symptom_types.h"

#include <limits>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// What a random symptom may be today: some kinds wait for the bags, and for the tools that find them.
struct SymptomFilter {
    int DayNumber = 0;
    /// The first day on which people carry bags, and so fingerprints on them; none until the bags say.
    int MinDayToAddBaggage = std::numeric_limits<int>::max();
    bool IsThermometerOpen = false;
    bool IsStethoscopeOpen = false;
};

/// settings/npc/symptoms.json: the catalogue of symptoms, with the rules by which they worsen.
struct SymptomsList {
    /// One entry for each kind.
    std::vector<SymptomSettings> Symptoms;
    ENGINE_FIELDS(Symptoms)

    static const SymptomsList& Load();
    void Check(const engine::JsonIn& in) const;

    /// Null if the catalogue lacks the kind.
    const SymptomSettings* GetSpecificSymptom(SymptomTypes kind) const;
    /// Null if the filter leaves nothing of that class.
    const SymptomSettings* GetRandomSymptomOfDanger(SymptomDangerTypes danger, const SymptomFilter& filter) const;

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
