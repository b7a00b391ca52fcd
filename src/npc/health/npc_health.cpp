#include "npc/health/npc_health.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/decal.h"
#include "engine/render/texture.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/health/old_symptom_point.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/health/symptoms_list.h"

#include <algorithm>

namespace sequora {
namespace {

using enum SymptomTypes;

/// The box by which a mark is looked at, in metres; it stands out of the skin by half its depth. It is made narrower
/// where another symptom of the same person sits close by.
constexpr engine::Vec3 LookSize{0.1f, 0.1f, 0.05f};
/// A mark's picture across, and the depth into the body that it colours.
constexpr engine::Vec3 MarkSize{0.07f, 0.07f, 0.04f};

} // namespace

const NPCSkinSettingsSO& NPCSkinSettingsSO::Load() { return engine::LoadSettings<NPCSkinSettingsSO>("npc/skin"); }

void NPCSkinSettingsSO::Check(const engine::JsonIn& in) const {
    for (const std::string& look : Skin) in.Require(!look.empty(), "Skin", "needs three looks");
    for (const std::string& look : Eye) in.Require(!look.empty(), "Eye", "needs three looks");
}

const std::string& NPCSkinSettingsSO::GetSkinTexture(const std::vector<SymptomTypes>& symptoms) const {
    return engine::Contains(symptoms, Danger_GreenSkin)       ? Skin[2]
           : engine::Contains(symptoms, Suspicious_LightSkin) ? Skin[1]
                                                              : Skin[0];
}

const std::string& NPCSkinSettingsSO::GetEyeTexture(const std::vector<SymptomTypes>& symptoms) const {
    return engine::Contains(symptoms, Danger_RedEyes)          ? Eye[2]
           : engine::Contains(symptoms, Suspicious_YellowEyes) ? Eye[1]
                                                               : Eye[0];
}

NPCHealth& NPCHealth::Build(engine::Object& object) {
    NPCHealth& health = object.Add<NPCHealth>();
    health._settings = &SymptomsList::Load();
    health._skinSettings = &NPCSkinSettingsSO::Load();
    return health;
}

void NPCHealth::OnEnable() {
    Listen(SymptomObject::OnSuccessDetection, [this] { UpdateDetectedData(); });
}

void NPCHealth::OnDisable() {
    ClearSymptoms();
    ClearOldSymptomPoints();
}

void NPCHealth::Create(NPCMeshHandler& body) {
    ClearSymptoms();
    ClearOldSymptomPoints();
    _body = body;
    _data = std::make_shared<HealthStatusData>();
}

void NPCHealth::SetHealth(std::shared_ptr<HealthStatusData> data) {
    _data = std::move(data);
    // A record cut short by an old or damaged save gets a point to draw for each symptom; its flags read as unfound.
    _data->SymptomsPoints.resize(_data->Symptoms.size(), HealthStatusData::NoPoint);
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

void NPCHealth::ClearOldSymptomPoints() {
    for (const engine::Handle<OldSymptomPoint>& point : _oldSymptomPoints)
        if (point) point->Owner().Destroy();
    _oldSymptomPoints.clear();
}

void NPCHealth::PlaceOldSymptomPoints() {
    ClearOldSymptomPoints();
    // Yesterday's flags, like today's, are one for each symptom that was on the body: fingerprints had none.
    int placed = 0;
    for (int number = 0; number < std::ssize(_data->OldSymptoms); ++number) {
        const SymptomTypes kind = _data->OldSymptoms[number];
        if (kind == Danger_UV_VirusFingerprints) continue;
        const bool wasFound = placed < std::ssize(_data->OldSymptomsDetected) && _data->OldSymptomsDetected[placed];
        ++placed;
        if (!wasFound || number >= std::ssize(_data->OldSymptomsPoints)) continue;
        engine::Object* point = GetPointToSpawn(kind, _data->OldSymptomsPoints[number]);
        if (!point) continue;
        engine::Object& object = point->Parent()->AddChild(engine::Format("Yesterday's {0}", kind));
        object.SetPose(point->Position(), point->Rotation());
        _oldSymptomPoints.emplace_back(OldSymptomPoint::Build(object));
    }
}

void NPCHealth::Rebuild() {
    ClearSymptoms();
    if (!_body) return;
    PaintSkinAndEyes();
    PlaceOldSymptomPoints();
    const std::vector<engine::Object*> points = ChoosePoints();
    for (int number = 0; number < std::ssize(_data->Symptoms); ++number) {
        const SymptomTypes kind = _data->Symptoms[number];
        // Fingerprints are found on the bag's items, never on the body, and have no flag of their own here.
        if (kind == Danger_UV_VirusFingerprints) continue;
        const int placed = static_cast<int>(_symptoms.size());
        const SymptomSettings* settings = _settings->GetSpecificSymptom(kind);
        engine::Object* point = points[number];
        if (!settings || !point) {
            engine::log::Warning("{} has nowhere to show {}", _body->Settings().Key, engine::EnumName(kind));
            _symptoms.emplace_back();
            continue;
        }
        engine::Object& object = point->Parent()->AddChild(engine::Format("Symptom {0}", kind));
        object.SetPose(point->Position(), point->Rotation());
        object.SetLocalScale(point->LocalScale());
        if (!settings->Templates.empty()) {
            // The last picture is drawn only when it is the only one.
            const int count = static_cast<int>(settings->Templates.size());
            const std::string& picture = settings->Templates[engine::Random().Range(0, std::max(1, count - 1))];
            engine::Decal& mark = object.AddChild("Mark").Add<engine::Decal>(engine::Texture::Load(picture), MarkSize);
            // Marks that only ultraviolet light shows appear inside the scanner's stencil.
            if (settings->IsRequireUVMode && !_data->GetDetectedBySpray(placed)) mark.ShowOnlyInsideStencil();
        }
        const LookVolume volume = LookVolumeAmong(*point, points);
        SymptomObject& symptom = SymptomObject::Build(object, *settings, volume.Size, volume.Center);
        symptom.LoadDetectedState(_data->GetDetected(placed), _data->GetDetectedBySpray(placed));
        _symptoms.emplace_back(symptom);
    }
}

NPCHealth::LookVolume NPCHealth::LookVolumeAmong(const engine::Object& point,
                                                 const std::vector<engine::Object*>& others) {
    // Volumes that overlap take the look in turns as the head moves, and each turn starts the look again. So each
    // one reaches no more than halfway to a neighbour, on the side that faces it, and keeps its reach elsewhere.
    engine::Vec3 low = -LookSize / 2.0f;
    engine::Vec3 high = LookSize / 2.0f;
    const engine::Quat toPoint = glm::inverse(point.Rotation());
    for (const engine::Object* other : others) {
        if (!other || other == &point) continue;
        const engine::Vec3 offset = toPoint * (other->Position() - point.Position());
        const int axis = std::abs(offset.x) >= std::abs(offset.y) ? 0 : 1;
        if (std::abs(offset[axis]) < 1e-3f) continue;
        if (offset[axis] > 0)
            high[axis] = std::min(high[axis], offset[axis] / 2);
        else
            low[axis] = std::max(low[axis], offset[axis] / 2);
    }
    return {.Size = high - low, .Center = (high + low) / 2.0f};
}

std::vector<engine::Object*> NPCHealth::ChoosePoints() {
    const int count = static_cast<int>(_data->Symptoms.size());
    std::vector<engine::Object*> chosen(count, nullptr);
    // Two symptoms in one place share one look volume, and the nearer hides the other from every look. So the
    // places that the record holds are kept, and new ones are drawn among the rest, those with the fewest places
    // first.
    std::vector<engine::Vec3> taken = StoredPlaces();
    std::vector<int> order;
    for (int number = 0; number < count; ++number)
        if (_data->Symptoms[number] != Danger_UV_VirusFingerprints &&
            _settings->GetSpecificSymptom(_data->Symptoms[number]))
            order.push_back(number);
    std::ranges::stable_sort(order, {}, [&](int number) { return _body->Points(_data->Symptoms[number]).size(); });
    for (const int number : order) {
        chosen[number] = GetPointToSpawn(_data->Symptoms[number], _data->SymptomsPoints.at(number), taken);
        if (chosen[number]) taken.push_back(chosen[number]->Position());
    }
    return chosen;
}

void NPCHealth::PaintSkinAndEyes() {
    // Today's symptoms alone decide, so a healed or cured NPC looks well again.
    const NPCSkinSettingsSO& skin = *_skinSettings;
    _body->UpdateSkinMaterial(skin.ShaderTextName, skin.GetSkinTexture(_data->Symptoms));
    _body->UpdateEyesMaterial(skin.ShaderTextName, skin.GetEyeTexture(_data->Symptoms));
}

namespace {

bool IsTaken(const std::vector<engine::Vec3>& taken, engine::Vec3 place) {
    constexpr float SamePlace = 0.005f;
    return std::ranges::any_of(taken, [&](engine::Vec3 other) { return glm::distance(other, place) < SamePlace; });
}

} // namespace

engine::Object* NPCHealth::GetPointToSpawn(SymptomTypes kind, int& stored,
                                           const std::vector<engine::Vec3>& taken) const {
    const std::vector<engine::Handle<engine::Object>> points = _body->Points(kind);
    if (points.empty()) return nullptr;
    if (stored >= 0 && stored < std::ssize(points)) return points[stored].Get();
    // The last point is drawn only when it is the only one.
    const int drawable = std::max(1, static_cast<int>(points.size()) - 1);
    std::vector<int> free;
    for (int index = 0; index < drawable; ++index)
        if (!IsTaken(taken, points[index]->Position())) free.push_back(index);
    stored = free.empty() ? engine::Random().Range(0, drawable) : engine::Random().Pick(free);
    return points[stored].Get();
}

std::vector<engine::Vec3> NPCHealth::StoredPlaces() const {
    std::vector<engine::Vec3> places;
    for (int number = 0; number < std::ssize(_data->Symptoms); ++number) {
        const SymptomTypes kind = _data->Symptoms[number];
        const int stored = _data->SymptomsPoints[number];
        if (kind == Danger_UV_VirusFingerprints || stored < 0) continue;
        const std::vector<engine::Handle<engine::Object>> points = _body->Points(kind);
        if (stored < std::ssize(points)) places.push_back(points[stored]->Position());
    }
    return places;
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

void NPCHealth::FindSymptomsByMeasure(std::initializer_list<SymptomTypes> kinds) {
    for (const SymptomTypes kind : kinds) {
        if (std::ranges::find(_data->Symptoms, kind) == _data->Symptoms.end()) continue;
        for (const engine::Handle<SymptomObject>& symptom : _symptoms)
            if (symptom && symptom->Symptom().Type == kind) {
                symptom->SuccessDetection(false);
                break;
            }
    }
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
    ClearOldSymptomPoints();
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
