#pragma once

#include "engine/core/fields.h"
#include "npc/health/npc_health_status_types.h"
#include "npc/health/symptom_types.h"

#include <vector>

namespace sequora {

/// The truth about one NPC's health, against which every decision is scored, and what the player has found of it.
struct HealthStatusData {
    /// The point of a symptom that has not been placed on the body yet.
    static constexpr int NoPoint = -1;

    NPCHealthStatusTypes Status = NPCHealthStatusTypes::Healthy;
    SuspiciousDirections Direction = SuspiciousDirections::None;
    std::vector<SymptomTypes> Symptoms;
    /// For each symptom, which of the body's points for its kind it sits on.
    std::vector<int> SymptomsPoints;
    /// Yesterday's.
    std::vector<SymptomTypes> OldSymptoms;
    std::vector<int> OldSymptomsPoints;
    /// One flag for each symptom on the body. Fingerprints on a bag have none, so this may be shorter than Symptoms.
    std::vector<bool> Detected;
    std::vector<bool> OldSymptomsDetected;
    /// 0 if it has not been taken today.
    float MeasuredTemperature = 0;
    bool IsLungsMeasured = false;
    bool IsInjectSyringe = false;
    /// Like Detected, for what was found with the spray.
    std::vector<bool> SpraysDetected;
    bool IsInjectVaccine = false;
    ENGINE_FIELDS(Status, Direction, Symptoms, SymptomsPoints, OldSymptoms, OldSymptomsPoints, Detected,
                  OldSymptomsDetected, MeasuredTemperature, IsLungsMeasured, IsInjectSyringe, SpraysDetected,
                  IsInjectVaccine)

    /// A copy of today's state, without yesterday's symptoms or the injections.
    HealthStatusData Snapshot() const;

    bool IsHealthy() const { return Status == NPCHealthStatusTypes::Healthy; }
    bool IsSuspicious() const { return Status == NPCHealthStatusTypes::Suspicious; }
    bool IsInfected() const { return Status == NPCHealthStatusTypes::Infected; }
    bool IsZombie() const { return Status == NPCHealthStatusTypes::Zombie; }
    bool IsSuspiciousInfected() const { return IsSuspicious() && Direction == SuspiciousDirections::Infected; }
    bool IsSuspiciousHealthy() const { return IsSuspicious() && Direction == SuspiciousDirections::Healthy; }

    /// False beyond the list.
    bool GetDetected(int number) const;
    /// Beyond the list, the nearest flag.
    bool GetDetectedBySpray(int number) const;
    int GetDetectedSymptomsAmount() const;
    /// False for someone with no symptoms.
    bool IsAllSymptomsDetected() const;

    /// Appends them, unplaced and unfound.
    void FillSimptoms(const std::vector<SymptomTypes>& symptoms);
    /// A suspicious NPC's night: today's symptoms become yesterday's, and then heal or worsen by its direction.
    void OnNewDay();
    void SetZombieState();
    /// The syringe: a suspicious NPC becomes at once what it would have become overnight.
    void SetInjectedState();
    /// The vaccine cures anyone. Yesterday's marks stay on the body.
    void SetVaccineState();
    void SetCampState() { ClearAllSymptomsInfo(); }
    /// Today's symptoms with their points and flags.
    void ClearSymptoms();
    /// Yesterday's as well.
    void ClearAllSymptomsInfo();

private:
    void ClearOldSymptoms();
    void WorsenSymptoms();
};

} // namespace sequora
