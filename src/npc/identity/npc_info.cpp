#include "npc/identity/npc_info.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/startup/initializer.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/health/health_status_data.h"
#include "npc/identity/names_settings.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_zone.h"

namespace sequora {
namespace {

using Status = NPCHealthStatusTypes;

std::string HexOf(engine::Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

bool IsTutorialCompleted() { return SaveSystem::Data().Tutorial.IsCompleted; }

/// Metres from the head's joint, at the base of the skull, to the label's middle.
constexpr float LabelOverHead = 0.34f;
/// The plate: metres across and high, read from a step or two away at the gate.
constexpr engine::Vec2 PlateSize{0.56f, 0.15f};
constexpr float PlateUnitsPerMetre = 580;
/// In the camp it is read across the yard, from four metres and more, so there it is this much larger. The face of
/// the condition rises with its top.
constexpr float CampPlateScale = 2.0f;
/// The camp condition's face: metres across, and from the top of the plate up to its own middle.
constexpr float CampFaceSize = 0.26f;
constexpr float CampFaceOverPlate = 0.02f + CampFaceSize / 2;
/// At the gate the plate looks no larger than from the check stand, this many metres away: nearer, it would spread
/// over the panels at the sides of the screen. It shrinks to no less than half.
constexpr float PlateFullSizeDistance = 1.9f;
constexpr float PlateLeastShrink = 0.5f;

} // namespace

NPCInfo& NPCInfo::Build(engine::Object& object) {
    NPCInfo& info = object.Add<NPCInfo>();
    engine::Object& container = object.AddChild("Label", {0, info._defaultInfoContainerHeight, 0});
    info._infoContainer = container;
    engine::Object& column = kit::AddWorldSign(
        container, "Sign", {.Metres = PlateSize, .UnitsPerMetre = PlateUnitsPerMetre, .DrawDistance = 12});
    info._plate = column;
    info._info = kit::AddValue(column, "", {.Name = "Name"});
    info._professionInfo = kit::AddValue(column, "", {.Name = "Profession", .Size = 26.0f});
    info._injectedStateText = kit::AddValue(column, "", {.Name = "Injected"});
    info._vaccinedStateText = kit::AddValue(column, "", {.Name = "Vaccined", .Color = kit::theme::Good});
    // The face of a camp resident's condition floats large over the plate, read across the camp.
    engine::Object& face = container.AddChild("CampFace");
    info._campFace = face;
    engine::Object& faceSign = kit::AddWorldSign(face, "Sign",
                                                 {.Metres = engine::Vec2(CampFaceSize),
                                                  .UnitsPerMetre = PlateUnitsPerMetre,
                                                  .HasPlate = false,
                                                  .DrawDistance = 16});
    info._campConditionIcon = kit::AddImage(faceSign, "CampIcon", "", engine::Color::Hex(0xFFFFFF),
                                            engine::box::Sized(CampFaceSize * PlateUnitsPerMetre));
    info.SetPlateScale(1);
    const auto addBar = [&](std::string name, engine::Color color) {
        engine::Image& filler = kit::AddBar(column, {.Name = std::move(name), .Color = color});
        kit::AddTrail(filler, color.WithAlpha(0.5f));
        return Bar{*filler.Owner().Parent(), filler};
    };
    info._healthBar = addBar("HealthBar", kit::theme::Bad);
    info._armorBar = addBar("ArmorBar", kit::theme::Ink);
    info._infectedColor = kit::theme::Bad;
    info._healthColor = kit::theme::Good;
    container.SetActive(false);
    return info;
}

void NPCInfo::Create(const NPCMeshSettingsSO& body, float headHeight) {
    // Clear of the hair of the tallest, and no higher than a short one needs.
    _defaultInfoContainerHeight = headHeight + LabelOverHead;
    _data = std::make_shared<NPCInfoSaveData>();
    // The draw is remembered even for someone with a name of their own, so that it does not come back soon.
    const NameEntity name = engine::World::Get<NamesSettingsSO>().GetRandomName(body.Gender);
    _data->Gender = body.Gender;
    if (body.HasSpecialName) {
        _data->Name = engine::Localize(body.SpecialNameCode + "_Name");
        _data->Surname = engine::Localize(body.SpecialNameCode + "_Surname");
    } else {
        _data->Name = name.Name;
        _data->Surname = name.Surname;
    }
    _data->Profession = GetRandomProfession();
    _data->Age = engine::Random().Range(static_cast<int>(body.AgeRange.x), static_cast<int>(body.AgeRange.y));
    HideInjections();
    _campConditionIcon->Owner().SetActive(false);
    UpdateInfo();
    _healthBar.Container->SetActive(false);
    _armorBar.Container->SetActive(false);
    _infoContainer->SetLocalPosition({0, _defaultInfoContainerHeight, 0});
    SetPlateScale(1);
    ShowLabel(false);
}

void NPCInfo::Load(std::shared_ptr<NPCInfoSaveData> record) {
    _data = std::move(record);
    _healthBar.Container->SetActive(false);
    _armorBar.Container->SetActive(false);
    HideInjections();
    UpdateInfo();
}

void NPCInfo::UpdateInfo() {
    const bool isFull = IsTutorialCompleted();
    _info->Owner().SetActive(true);
    _info->SetText(isFull ? _data->GetNameAgeAsString() : _data->GetNameAsString());
    _professionInfo->Owner().SetActive(isFull);
    if (isFull) _professionInfo->SetText(_data->GetProfessionAsString());
    Owner().SetName(_data->GetNameAsString());
}

bool NPCInfo::IsLabelShown() const { return _infoContainer->IsActiveSelf(); }

std::string NPCInfo::CampIcon() const {
    return _campConditionIcon->Owner().IsActiveSelf() ? std::string(_campConditionIcon->GetSprite()) : std::string();
}

const std::string& NPCInfo::NameLine() const { return _info->GetText(); }

void NPCInfo::ShowLabel(bool isShown) {
    _infoContainer->SetActive(isShown);
    _isFacingPlayer = isShown;
}

void NPCInfo::OnReachCheckZone() {
    SetPlateScale(1);
    ShowLabel(true);
}

float NPCInfo::PlateScale() const { return _plateScale; }

void NPCInfo::SetPlateScale(float scale) {
    _plateScale = scale;
    _plate->SetLocalScale(engine::Vec3(scale / PlateUnitsPerMetre));
    _campFace->SetLocalPosition({0, scale * PlateSize.y / 2 + CampFaceOverPlate, 0});
}

void NPCInfo::OnExitCheckZone() {
    ShowLabel(false);
    HideInjections();
}

void NPCInfo::OnAttack() {
    HideInjections();
    OnReachCheckZone();
}

void NPCInfo::HideInjections() {
    _injectedStateText->Owner().SetActive(false);
    _vaccinedStateText->Owner().SetActive(false);
}

void NPCInfo::LateUpdate() {
    if (!_isFacingPlayer) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // The sign is read from its -Z side, so it looks away from the camera.
    const engine::Vec3 away = _infoContainer->Position() - camera->Owner().Position();
    if (glm::dot(engine::Vec2(away.x, away.z), engine::Vec2(away.x, away.z)) < 1e-6f) return;
    const float yaw = glm::degrees(std::atan2(away.x, away.z));
    _infoContainer->SetEuler({0, yaw, 0});
    if (_plateScale != 1) return;
    const float shrink = std::clamp(glm::length(away) / PlateFullSizeDistance, PlateLeastShrink, 1.0f);
    _plate->SetLocalScale(engine::Vec3(shrink / PlateUnitsPerMetre));
}

void NPCInfo::Bar::Show(float points) const {
    Container->SetActive(points > 0);
    if (points <= 0) return;
    Filler->SetFill(points / GlobalConstants::FullHP);
}

void NPCInfo::UpdateHealth(float hitPoints, float armor) {
    ShowLabel(true);
    _info->Owner().SetActive(false);
    _professionInfo->Owner().SetActive(false);
    _healthBar.Show(hitPoints);
    _armorBar.Show(armor);
}

void NPCInfo::SetStatusToName(const HealthStatusData& health) {
    // Only in a build for testing: a player must find out for themselves.
    const engine::Handle<Initializer> initializer = Initializer::Instance();
    if (!initializer || initializer->BuildType() == BuildTypes::Release) return;
    std::string tag;
    switch (health.Status) {
    case Status::Healthy: tag = " [З]"; break;
    case Status::Suspicious:
        tag = health.Direction == SuspiciousDirections::Infected  ? " [ПИ]"
              : health.Direction == SuspiciousDirections::Healthy ? " [ПЗ]"
                                                                  : "";
        break;
    case Status::Infected: tag = " [И]"; break;
    case Status::Zombie: tag = " [ЗМБ]"; break;
    }
    _info->SetText(_info->GetText() + tag);
}

void NPCInfo::SetInjectedState(const HealthStatusData& health) {
    _injectedStateText->Owner().SetActive(true);
    const bool isHealthy = health.IsHealthy();
    const engine::Color color = isHealthy ? _healthColor : _infectedColor;
    _injectedStateText->SetText(engine::Localize("InjectedState_Condition") + ": <color=#" + HexOf(color) + ">" +
                                engine::Localize(isHealthy ? "InjectedState_Healthy" : "InjectedState_Infected") +
                                "</color>");
}

void NPCInfo::SetVaccineState() {
    _vaccinedStateText->Owner().SetActive(true);
    _vaccinedStateText->SetText(engine::Localize("Vaccine_Saved"));
    _injectedStateText->Owner().SetActive(false);
}

void NPCInfo::UpdateCampCondition(NPCCampConditionTypes condition) {
    SetPlateScale(CampPlateScale);
    ShowLabel(true);
    _campConditionIcon->Owner().SetActive(true);
    _campConditionIcon->SetSprite(CampZoneSettingsSO::Load().GetEmoji(condition));
    HideInjections();
}

void NPCInfo::SetInfoContainerHeightForCamp(engine::Vec3 localPosition) {
    _infoContainer->SetLocalPosition(localPosition);
}

} // namespace sequora
