#pragma once

#include "engine/scene/behaviour.h"
#include "npc/health/health_status_data.h"

namespace sequora {

class NPCMeshHandler;
class OldSymptomPoint;
class SymptomObject;

/// Shows an NPC's health record on its body, as symptoms that can be found, and writes back what has been found.
class NPCHealth final : public engine::Behaviour {
public:
    void Create(NPCMeshHandler& body);
    /// From now on works on that very record.
    void SetHealth(std::shared_ptr<HealthStatusData> data);
    const HealthStatusData& Data() const { return *_data; }
    /// Writes into the record which of the placed symptoms have been found.
    void UpdateDetectedData();

    void OnFinishMeasureTemperature(float temperature) { _data->MeasuredTemperature = temperature; }
    void OnFinishMeasureLungs() { _data->IsLungsMeasured = true; }

    /// One night: the infected become zombies, and the suspicious recover or become infected.
    void ProccessHealthEvolution();
    void SetZombieState();
    void AttackPlayer();
    /// The syringe also finds every symptom.
    void SetInjectedState();
    void SetVaccineState();
    void SetCampState();
    void OnDeath();
    /// Symptoms can be looked at only between these two.
    void OnReachCheckZone();
    void OnExitCheckZone();

    /// Those on the body, in the record's order.
    const std::vector<engine::Handle<SymptomObject>>& Symptoms() const { return _symptoms; }
    const std::vector<SymptomTypes>& SymptomsTypes() const { return _data->Symptoms; }
    NPCHealthStatusTypes Status() const { return _data->Status; }
    float MeasuredTemperature() const { return _data->MeasuredTemperature; }
    bool IsTemperatureMeasured() const { return MeasuredTemperature() > 0; }
    bool IsLungsMeasured() const { return _data->IsLungsMeasured; }
    int TotalSymptomsAmount() const { return static_cast<int>(_data->Symptoms.size()); }
    int DetectedSymptomsAmount() const { return _data->GetDetectedSymptomsAmount(); }
    bool IsAllSymptomsDetected() const { return _data->IsAllSymptomsDetected(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Rebuild();
    void PaintSkinAndEyes();
    void PlaceSymptoms();
    void PlaceOldSymptomPoints();
    bool CanPlace(SymptomTypes kind) const;
    /// Draws a point and stores it, unless `stored` names one already.
    engine::Object& GetPointToSpawn(SymptomTypes kind, int& stored) const;

    engine::Handle<NPCMeshHandler> _body;
    std::shared_ptr<HealthStatusData> _data = std::make_shared<HealthStatusData>();
    std::vector<engine::Handle<SymptomObject>> _symptoms;
    std::vector<engine::Handle<OldSymptomPoint>> _oldSymptomPoints;
};

} // namespace sequora
