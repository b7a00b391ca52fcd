#pragma once

#include "npc/health/health_status_data.h"
#include "npc/health/symptoms_list.h"

namespace sequora {

struct PredefinedDaysSO;
struct SpawnSettingsSO;

/// What the size and mix of a day's queue follow.
struct QueueDemand {
    int DayNumber = 0;
    int FreeInCamp = 0;
    int FreeInSequora = 0;
    /// Which symptoms can be given today.
    SymptomFilter Symptoms;
};

/// Decides how many people come, how ill each truly is, and what shows. The infected are spread through the line,
/// the healthy keep to its back half, and the suspicious are balanced between their two outcomes.
class QueueGenerator {
public:
    QueueGenerator(const SpawnSettingsSO& spawn, const SymptomsList& symptoms, const PredefinedDaysSO& predefined)
        : _spawnSettings(spawn), _symptomsList(symptoms), _predefinedSettings(predefined) {}

    /// One record for each place, front first. The first days' are authored, and come as they are.
    std::vector<HealthStatusData> GenerateQueue(const QueueDemand& demand);
    /// What the size of a generated queue comes to.
    int QueueSize(const QueueDemand& demand) const;

private:
    std::vector<SymptomTypes> GenerateSymptoms(const HealthStatusData& health, const SymptomFilter& filter);
    std::optional<SymptomTypes> GenerateSymptom(bool isSuspicious, bool shouldBeInfected,
                                                const SymptomFilter& filter) const;
    bool ShouldGenerateAnotherSymptom(const HealthStatusData& health, const std::vector<SymptomTypes>& symptoms,
                                      SymptomTypes kind, int tries) const;

    const SpawnSettingsSO& _spawnSettings;
    const SymptomsList& _symptomsList;
    const PredefinedDaysSO& _predefinedSettings;
    /// Those of the last suspicious NPC, which the next one avoids.
    std::vector<SymptomTypes> _lastNpcSymptoms;
};

} // namespace sequora
