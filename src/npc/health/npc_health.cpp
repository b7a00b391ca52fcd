#include "npc/health/npc_health.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/decal.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/health/symptom_marks.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/health/symptoms_list.h"

namespace sequora {
namespace {

using enum SymptomTypes;

/// The box by which a mark is looked at, in metres.
constexpr engine::Vec3 LookSize{0.12f, 0.12f, 0.08f};

} // namespace

const NPCSkinSettingsSO& NPCSkinSettingsSO::Load() { return engine::LoadSettings<NPCSkinSettingsSO>("npc/skin"); }

NPCHealth& NPCHealth::Build(engine::Object& object) {
    NPCHealth& health = object.Add<NPCHealth>();
    health._settings = &SymptomsList::Load();
    health._skinSettings = &NPCSkinSettingsSO::Load();
    return health;
}

void NPCHealth::OnEnable() {
    Listen(SymptomObject::OnSuccessDetection, [this] { UpdateDetectedData(); });
}

void NPCHealth::OnDisable() { ClearSymptoms(); }

void NPCHealth::Create(NPCMeshHandler& body) {
    ClearSymptoms();
    _body = body;
    _data = std::make_shared<HealthStatusData>();
}

void NPCHealth::SetHealth(std::shared_ptr<HealthStatusData> data) {
    _data = std::move(data);
    Rebuild();
}

const std::shared_ptr<HealthStatusData>& NPCHealth::GetSaveData() {
    UpdateDetectedData();
    return _data;
}

void NPCHealth::UpdateDetectedData() {
    if (_symptoms.empty() && _data->Detected.empty()) return;
    std::vector<bool> detected;
    std::vector<bool> sprayed;
    for (int placed = 0; placed < std::ssize(_symptoms); ++placed) {
        const engine::Handle<SymptomObject>& symptom = _symptoms[placed];
        // A kind that could not be placed keeps its flags, so that those after it stay with their symptoms.
        detected.push_back(symptom ? symptom->IsDetected() : _data->GetDetected(placed));
        sprayed.push_back(symptom ? symptom->IsDetectedBySpray() : _data->GetDetectedBySpray(placed));
    }
    _data->Detected = std::move(detected);
    _data->SpraysDetected = std::move(sprayed);
}

void NPCHealth::ClearSymptoms() {
    for (const engine::Handle<SymptomObject>& symptom : _symptoms)
        if (symptom) symptom->Owner().Destroy();
    _symptoms.clear();
}

void NPCHealth::Rebuild() {
    ClearSymptoms();
    if (!_body) return;
    PaintSkinAndEyes();
    for (int number = 0; number < std::ssize(_data->Symptoms); ++number) {
        const SymptomTypes kind = _data->Symptoms[number];
        // Fingerprints are found on the bag's items, never on the body, and have no flag of their own here.
        if (kind == Danger_UV_VirusFingerprints) continue;
        const int placed = static_cast<int>(_symptoms.size());
        const SymptomSettings* settings = _settings->GetSpecificSymptom(kind);
        int& storedPoint = _data->SymptomsPoints.at(number);
        engine::Object* point = settings ? GetPointToSpawn(kind, storedPoint) : nullptr;
        if (!point) {
            engine::log::Warning("{} has nowhere to show {}", _body->Settings().Key, engine::EnumName(kind));
            _symptoms.emplace_back();
            continue;
        }
        engine::Object& object = point->Parent()->AddChild(engine::Format("Symptom {0}", kind));
        object.SetPose(point->Position(), point->Rotation());
        object.SetLocalScale(point->LocalScale());
        if (const std::optional<SymptomMark> mark = engine::World::Get<SymptomMarks>().MarkOf(kind))
            object.AddChild("Mark").Add<engine::Decal>(mark->Picture, mark->Size);
        SymptomObject& symptom = SymptomObject::Build(object, *settings, LookSize);
        symptom.LoadDetectedState(_data->GetDetected(placed), _data->GetDetectedBySpray(placed));
        _symptoms.emplace_back(symptom);
    }
}

void NPCHealth::PaintSkinAndEyes() {
    const NPCSkinSettingsSO& skin = *_skinSettings;
    const auto has = [&](SymptomTypes kind) { return engine::Contains(_data->Symptoms, kind); };
    _body->SetEyesColor(has(Danger_RedEyes)          ? skin.RedEyes
                        : has(Suspicious_YellowEyes) ? skin.YellowEyes
                                                     : skin.HealthyEyes);
    _body->SetSkinColor(has(Danger_GreenSkin)       ? skin.GreenSkin
                        : has(Suspicious_LightSkin) ? skin.LightSkin
                                                    : skin.HealthySkin);
}

engine::Object* NPCHealth::GetPointToSpawn(SymptomTypes kind, int& stored) const {
    const std::vector<engine::Handle<engine::Object>> points = _body->Points(kind);
    if (points.empty()) return nullptr;
    if (stored < 0 || stored >= std::ssize(points))
        // The last point is drawn only when it is the only one.
        stored = engine::Random().Range(0, std::max(1, static_cast<int>(points.size()) - 1));
    return points[stored].Get();
}

void NPCHealth::ProccessHealthEvolution() {
    UpdateDetectedData();
    if (_data->IsInfected())
        _data->SetZombieState();
    else if (_data->IsSuspicious())
        _data->OnNewDay();
    _data->IsLungsMeasured = false;
    _data->MeasuredTemperature = 0;
    Rebuild();
}

void NPCHealth::SetZombieState() {
    _data->SetZombieState();
    Rebuild();
}

void NPCHealth::AttackPlayer() {
    SetZombieState();
    OnExitCheckZone();
}

void NPCHealth::SetInjectedState() {
    for (const engine::Handle<SymptomObject>& symptom : _symptoms)
        if (symptom && !symptom->IsDetected()) symptom->SuccessDetection(false);
    _data->SetInjectedState();
}

void NPCHealth::SetVaccineState() {
    UpdateDetectedData();
    _data->SetVaccineState();
    Rebuild();
}

void NPCHealth::OnDeath() {
    for (const engine::Handle<SymptomObject>& symptom : _symptoms)
        if (symptom) symptom->OnDeath();
}

void NPCHealth::OnReachCheckZone() {
    for (const engine::Handle<SymptomObject>& symptom : _symptoms)
        if (symptom) symptom->OnEnterCheckZone();
}

void NPCHealth::OnExitCheckZone() {
    for (const engine::Handle<SymptomObject>& symptom : _symptoms)
        if (symptom) symptom->OnExitCheckZone();
}

} // namespace sequora
