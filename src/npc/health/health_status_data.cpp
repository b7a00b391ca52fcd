/*
 * Keeps one NPC's health record consistent as days pass and as injections, vaccine or zombie state
 * change it. Today's symptoms, points and flags lie in parallel lists, so they are filled and
 * cleared together. OnNewDay first saves them as yesterday's, then heals or worsens today's by
 * direction.
 */
#include "npc/health/health_status_data.h"

#include "engine/core/lists.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "npc/health/symptoms_list.h"

#include <algorithm>

namespace sequora {
namespace {

std::string NameOf(SymptomTypes kind) { return engine::LocalizeOrEmpty(engine::Format("Symptom_{0}", kind)); }

} // namespace

// What was found and measured today stays in the copy.
HealthStatusData HealthStatusData::Snapshot() const {
    HealthStatusData copy = *this;
    copy.ClearOldSymptoms();
    copy.IsInjectSyringe = false;
    copy.IsInjectVaccine = false;
    return copy;
}

bool HealthStatusData::GetDetected(int number) const {
    return number >= 0 && number < std::ssize(Detected) && Detected[number];
}

bool HealthStatusData::GetDetectedBySpray(int number) const {
    // The empty test comes first, as an empty list has no nearest flag. With two flags, number 5
    // reads the second.
    return !SpraysDetected.empty() && engine::ClampedAt(SpraysDetected, number);
}

int HealthStatusData::GetDetectedSymptomsAmount() const { return static_cast<int>(std::ranges::count(Detected, true)); }

bool HealthStatusData::IsAllSymptomsDetected() const {
    // Without the empty test, zero found out of zero would count as all.
    return !Detected.empty() && GetDetectedSymptomsAmount() == std::ssize(Detected);
}

// The four lists grow by one for each symptom. Nothing is cleared, so a caller that wants to
// replace the symptoms clears them first.
void HealthStatusData::FillSimptoms(const std::vector<SymptomTypes>& symptoms) {
    for (const SymptomTypes kind : symptoms) {
        Symptoms.push_back(kind);
        SymptomsPoints.push_back(NoPoint);
        Detected.push_back(false);
        SpraysDetected.push_back(false);
    }
}

// The status is not tested here, so the caller must pick out the suspicious. With a direction of
// None the symptoms and their Detected flags stay, and only the spray flags and measurements are
// reset.
void HealthStatusData::OnNewDay() {
    OldSymptoms = Symptoms;
    OldSymptomsPoints = SymptomsPoints;
    OldSymptomsDetected = Detected;
    SpraysDetected.clear();

    if (Direction == SuspiciousDirections::Healthy) {
        ClearSymptoms();
        Status = NPCHealthStatusTypes::Healthy;
    } else if (Direction == SuspiciousDirections::Infected) {
        // If this ends in the zombie state, yesterday's lists saved above are cleared too.
        WorsenSymptoms();
    }

    MeasuredTemperature = 0;
    IsLungsMeasured = false;
}

// Each symptom is replaced in place by its infected form, so the points keep their numbers. A
// single symptom without such a form turns the NPC into a zombie, whatever the earlier ones
// became.
void HealthStatusData::WorsenSymptoms() {
    for (SymptomTypes& symptom : Symptoms) {
        if (!SymptomsList::HasInfectedForm(symptom)) {
            engine::log::Info("У симптома {} не найдено формы для эволюции. Считаем его крайней формой развития, "
                              "поэтому нпс из Suspicious становится Zombie",
                              NameOf(symptom));
            SetZombieState();
            // The loop must end here: SetZombieState has cleared and refilled the list it walks
            // over.
            return;
        }
        const SymptomTypes infectedForm = SymptomsList::GetInfectedForm(symptom);
        engine::log::Info("Симптом {} эволюционирует в {}", NameOf(symptom), NameOf(infectedForm));
        symptom = infectedForm;
        Status = NPCHealthStatusTypes::Infected;
    }
    // The worsened symptoms have to be found anew; the number of flags stays the same.
    Detected.assign(Detected.size(), false);
}

void HealthStatusData::SetZombieState() {
    Status = NPCHealthStatusTypes::Zombie;
    // Cleared first, because FillSimptoms only appends.
    ClearAllSymptomsInfo();
    FillSimptoms(SymptomsList::GetZombieSymptoms());
}

// Only the status changes; symptoms stay as they are, and a suspicious NPC with no direction
// remains suspicious.
void HealthStatusData::SetInjectedState() {
    IsInjectSyringe = true;
    if (IsSuspiciousInfected())
        Status = NPCHealthStatusTypes::Infected;
    else if (IsSuspiciousHealthy())
        Status = NPCHealthStatusTypes::Healthy;
}

void HealthStatusData::SetVaccineState() {
    IsInjectVaccine = true;
    Status = NPCHealthStatusTypes::Healthy;
    // The direction is reset as well, so no old course towards infection remains in the record.
    Direction = SuspiciousDirections::Healthy;
    ClearSymptoms();
}

void HealthStatusData::ClearSymptoms() {
    Symptoms.clear();
    SymptomsPoints.clear();
    Detected.clear();
    SpraysDetected.clear();
}

void HealthStatusData::ClearOldSymptoms() {
    OldSymptoms.clear();
    OldSymptomsPoints.clear();
    OldSymptomsDetected.clear();
}

void HealthStatusData::ClearAllSymptomsInfo() {
    ClearSymptoms();
    ClearOldSymptoms();
}

} // namespace sequora
