#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "npc/health/health_status_data.h"
#include <array>
#include <initializer_list>
#include <string>

#include <memory>

namespace engine {
class JsonIn;
}

namespace sequora {

class NPCMeshHandler;
class OldSymptomPoint;
class SymptomObject;
struct SymptomsList;

/// settings/npc/skin.json: the looks by which the skin and the eyes show illness.
struct NPCSkinSettingsSO {
    /// The material texture of the skin's and the eyes' shaders that takes a look.
    std::string ShaderTextName = "_SecondTex";
    /// Healthy, Suspicious_LightSkin, Danger_GreenSkin.
    std::array<std::string, 3> Skin;
    /// Healthy, Suspicious_YellowEyes, Danger_RedEyes.
    std::array<std::string, 3> Eye;
    ENGINE_FIELDS(ShaderTextName, Skin, Eye)

    static const NPCSkinSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// The look that today's symptoms give.
    const std::string& GetSkinTexture(const std::vector<SymptomTypes>& symptoms) const;
    const std::string& GetEyeTexture(const std::vector<SymptomTypes>& symptoms) const;
};

/// Shows an NPC's health record on its body, as symptoms that can be found, and writes back what has been found.
class NPCHealth final : public engine::Behaviour {
public:
    static NPCHealth& Build(engine::Object& object);

    /// The body on which symptoms are placed, for this life.
    void Create(NPCMeshHandler& body);
    /// From now on works on that very record, and shows it.
    void SetHealth(std::shared_ptr<HealthStatusData> data);
    const HealthStatusData& Data() const { return *_data; }
    /// The record, with what has been found written in.
    const std::shared_ptr<HealthStatusData>& GetSaveData();
    /// Writes into the record which of the placed symptoms have been found.
    void UpdateDetectedData();

    void OnFinishMeasureTemperature(float temperature) { _data->MeasuredTemperature = temperature; }
    void OnFinishMeasureLungs() { _data->IsLungsMeasured = true; }
    /// A measurement that shows `kinds`: of each kind the NPC has, the first symptom placed is found.
    void FindSymptomsByMeasure(std::initializer_list<SymptomTypes> kinds);

    /// One night: the infected become zombies, and the suspicious recover or become infected.
    void ProccessHealthEvolution();
    void SetZombieState();
    void AttackPlayer();
    /// The syringe also finds every symptom.
    void SetInjectedState();
    void SetVaccineState();
    /// Yesterday's marks go.
    void SetCampState() { ClearOldSymptomPoints(); }
    void OnDeath();
    /// Symptoms can be looked at only between these two.
    void OnReachCheckZone();
    void OnExitCheckZone();

    /// Those on the body, in the record's order; an empty handle for a kind that could not be placed.
    const std::vector<engine::Handle<SymptomObject>>& Symptoms() const { return _symptoms; }
    /// Where yesterday's found symptoms were.
    const std::vector<engine::Handle<OldSymptomPoint>>& OldSymptomPoints() const { return _oldSymptomPoints; }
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
    void ClearSymptoms();
    void ClearOldSymptomPoints();
    void PlaceOldSymptomPoints();
    void PaintSkinAndEyes();
    /// Null if the body has no point for the kind. A stored point that the body no longer has is drawn again. A new
    /// draw passes over the places in `taken` while the kind has others, so that no symptom hides another.
    engine::Object* GetPointToSpawn(SymptomTypes kind, int& stored, const std::vector<engine::Vec3>& taken = {}) const;
    /// Where today's symptoms that already have their points sit.
    std::vector<engine::Vec3> StoredPlaces() const;
    /// Each of today's symptoms' point, by its number in the record; null for one that cannot be shown.
    std::vector<engine::Object*> ChoosePoints();
    struct LookVolume {
        engine::Vec3 Size;
        engine::Vec3 Center;
    };
    /// The look volume of a symptom at `point`, in its space, kept clear of those at the other points.
    static LookVolume LookVolumeAmong(const engine::Object& point, const std::vector<engine::Object*>& others);

    const SymptomsList* _settings = nullptr; ///< Lives as long as the world.
    const NPCSkinSettingsSO* _skinSettings = nullptr;
    engine::Handle<NPCMeshHandler> _body;
    std::shared_ptr<HealthStatusData> _data = std::make_shared<HealthStatusData>();
    std::vector<engine::Handle<SymptomObject>> _symptoms;
    std::vector<engine::Handle<OldSymptomPoint>> _oldSymptomPoints;
};

} // namespace sequora
