#pragma once

#include "npc/health/health_status_data.h"
#include "zones/zone_types.h"

namespace sequora {

struct SaveData;

/// What the size and mix of a day's queue follow.
struct QueueDemand {
    int DayNumber = 0;
    int FreeInCamp = 0;
    int FreeInSequora = 0;
};

/// Decides how many people come, how ill each truly is, and what shows. The infected are spread through the line,
/// the healthy keep to its back half, and the suspicious are balanced between their two outcomes.
class QueueGenerator {
public:
    /// One record for each place, front first. The first days' are authored.
    std::vector<HealthStatusData> GenerateQueue(const QueueDemand& demand);

private:
    std::vector<SymptomTypes> GenerateSymptoms(const HealthStatusData& health);
    bool ShouldGenerateAnotherSymptom(const HealthStatusData& health, const std::vector<SymptomTypes>& symptoms,
                                      SymptomTypes kind, int tries) const;

    /// Those of the last suspicious NPC, which the next one avoids.
    std::vector<SymptomTypes> _lastNpcSymptoms;
};

} // namespace sequora
