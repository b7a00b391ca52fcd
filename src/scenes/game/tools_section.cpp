#include "combat/weapons/weapons_handler.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/stencil_mask.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "npc/baggage/baggage_generator.h"
#include "npc/baggage/baggage_search_settings.h"
#include "npc/baggage/inspect_baggage_table.h"
#include "player/carrying/carrying_settings.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/health/health_kit_interactable.h"
#include "player/health/player_health_handler.h"
#include "player/health/player_health_panel.h"
#include "player/player_manager.h"
#include "player/tools/hat_light_mode_button.h"
#include "player/tools/injection_tool_handler.h"
#include "player/tools/quick_weapon_button.h"
#include "player/tools/scanner_settings.h"
#include "player/tools/scanners_handler.h"
#include "player/tools/spray_handler.h"
#include "player/tools/stamina_handler.h"
#include "player/tools/stamina_ui.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/stethoscope_ui.h"
#include "player/tools/thermometer_ui.h"
#include "player/tools/thermometers_handler.h"
#include "player/tools/tools_inventory.h"
#include "player/tools/tools_inventory_ui.h"
#include "player/tools/uv_mode_button.h"
#include "scenes/game/sections.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// The lamp on the cap: a little above the eyes, warm white.
constexpr Vec3 HatLampPlace{0, 0.12f, 0.05f};
constexpr Color HatLampTint = Color::Hex(0xFFF1D6);

/// Where the right hand holds a tool before the hands camera: low on the right, clear of the crosshair and of the
/// crouch button.
constexpr Vec3 RightHand{0.12f, -0.22f, 0.44f};
constexpr Vec3 RightHandTurn{-10, -14, 0};
constexpr Vec3 ScannerHand{0.07f, -0.19f, 0.46f};
constexpr Vec3 ScannerHandTurn{-6, -10, 0};
constexpr float ScannerScale = 0.7f;
/// The chest piece is held up in front, its diaphragm towards the person.
constexpr Vec3 StethoscopeHand{0.15f, -0.2f, 0.42f};
constexpr Vec3 StethoscopeHandTurn{-20, -12, 0};
/// The face of the chest piece, from its back.
constexpr Vec3 StethoscopeDiaphragm{0, 0, 0.02f};
/// A needle is held up and to the right, pointing where the eyes go.
constexpr Vec3 NeedleHand{0.1f, -0.085f, 0.3f};
constexpr Vec3 NeedleHandTurn{-8, -14, 0};
/// The can is held on the right, clear of the crouch button, its nozzle towards the middle of the view.
constexpr Vec3 SprayHand{0.14f, -0.19f, 0.5f};
constexpr Vec3 SprayHandTurn{0, -10, 0};

ThermometersHandler& BuildThermometers(GameScene& scene, Camera& handsCamera) {
    Object& pose = handsCamera.Owner().AddChild("ThermometerPose", RightHand, RightHandTurn);
    std::vector<Handle<Object>> models;
    Handle<Object> fx;
    for (const ThermometerSettingSO& model : TemperatureSymptomSettingsSO::Load().Models) {
        Object& object = pose.AddChild(std::string(model.Model.substr(model.Model.rfind('/') + 1)));
        AddModel(object, model.Model);
        models.push_back(object);
    }
    // Every model shows its own beam; the effect is their parent's switch.
    Object& beams = pose.AddChild("ThermometerBeams");
    for (const Handle<Object>& model : models)
        if (Object* beam = model->Find("Beam")) beam->SetParent(beams);
    pose.SetLayerOfTree(Layers::HandTools);

    Object& object = scene.Add(Section::Tools, "Thermometers");
    auto& sound =
        object.AddChild("MeasuringSound")
            .Add<AudioSource>(AudioSetup{.Clip = "tools/thermometer", .IsLooping = true, .PlaysOnEnable = true});
    auto& done = object.AddChild("ReadingSound").Add<AudioSource>(AudioSetup{.Clip = "tools/reading_done"});
    return ThermometersHandler::Build(object, handsCamera, std::move(models), pose, beams, sound, done);
}

ScannersHandler& BuildScanners(GameScene& scene, Camera& handsCamera) {
    // Lower and further out than the thermometer, and smaller: it is held at the hip, pointed where the eyes go.
    Object& pose = handsCamera.Owner().AddChild("ScannerPose", ScannerHand, ScannerHandTurn);
    pose.SetLocalScale(Vec3(ScannerScale));
    std::vector<Handle<Object>> models;
    for (const ScannerSettingSO& model : ScannerSettings::Load().Models) {
        Object& object = pose.AddChild(std::string(model.Model.substr(model.Model.rfind('/') + 1)));
        AddModel(object, model.Model);
        models.push_back(object);
    }
    pose.SetLayerOfTree(Layers::HandTools);
    // The ball that opens the ultraviolet view where it covers the screen; it follows the point looked at.
    Object& stencil = scene.Add(Section::Tools, "ScannerStencil");
    AddStencilMask(stencil);
    Object& object = scene.Add(Section::Tools, "Scanners");
    auto& uvSound = object.AddChild("UVSound").Add<AudioSource>(
        AudioSetup{.Clip = "tools/uv_lamp", .IsLooping = true, .PlaysOnEnable = true, .Volume = 0.7f});
    return ScannersHandler::Build(object, handsCamera, std::move(models), stencil, uvSound);
}

StethoscopeHandler& BuildStethoscope(GameScene& scene, Camera& handsCamera) {
    Object& pose = handsCamera.Owner().AddChild("StethoscopePose", StethoscopeHand, StethoscopeHandTurn);
    std::vector<Handle<Object>> models;
    std::vector<Handle<ParticleSystem>> effects;
    const ParticleLook glow = LoadSettings<ParticleLook>("effects/stethoscope");
    const std::vector<StethoscopeSettingSO>& settings = StethoscopeSymptomSettingsSO::Load().Models;
    for (std::size_t number = 0; number < settings.size(); ++number) {
        const std::string& name = settings[number].Model;
        Object& object = pose.AddChild(name.substr(name.rfind('/') + 1));
        AddModel(object, name);
        models.push_back(object);
        // A soft glow breathes out of the diaphragm while the chest listens; the elite's is warmer.
        ParticleLook look = glow;
        if (number > 0) {
            look.StartColor = Color::Hex(0xFFE08A, 0.55f);
            look.EndColor = Color::Hex(0xF2B822, 0);
        }
        effects.emplace_back(object.AddChild("ListeningGlow", StethoscopeDiaphragm).Add<ParticleSystem>(look));
    }
    pose.SetLayerOfTree(Layers::HandTools);
    Object& object = scene.Add(Section::Tools, "Stethoscope");
    auto& sound =
        object.AddChild("ListeningSound")
            .Add<AudioSource>(AudioSetup{.Clip = "tools/stethoscope", .IsLooping = true, .PlaysOnEnable = true});
    return StethoscopeHandler::Build(object, handsCamera, std::move(models), pose, sound, std::move(effects));
}

/// The lamp's switch above the crouch button, with its stamina as a ring round it; while it is on, the stamina
/// and the lock's countdown also run under it.
void BuildUVModeButton(GameScene& scene) {
    using namespace kit;
    Object& object = scene.Add(Section::Tools, "UVModeUI");
    MakeScreen(object, Order::Hud, 4);
    Group& group = AddGroup(object, "UVMode", box::Around(anchor::BottomRight, {-355, 222}, Vec2(theme::ThumbSize)));
    Button& button =
        AddButton(group.Owner(), "UVModeButton", {.Icon = "tools/uv", .Look = Look::Round, .Box = box::Fill()});
    Image& ring = AddBar(
        group.Owner(),
        {.Name = "StaminaRing", .Box = box::Fill(Insets(-5)), .Color = theme::Info, .Kind = FillKind::Clockwise});
    StaminaUI::Build(ring.Owner(), ring, {0, 1});
    Object& fillers = AddBox(group.Owner(), "Fillers", box::Around(anchor::Bottom, {0, -12}, {theme::ThumbSize, 8}));
    Image& stamina = AddBar(fillers, {.Name = "Stamina", .Box = box::Fill(), .Color = theme::Muted});
    Image& cooldown = AddBar(fillers, {.Name = "Cooldown", .Box = box::Fill(), .Color = theme::Bad, .Fill = 0});
    Object& finger =
        AddIcon(
            group.Owner(), "kit/finger",
            {.Name = "UVModeFinger", .Box = box::Around(anchor::Left, {-40, -10}, Vec2(64)), .Color = theme::Accent})
            .Owner();
    // Above the ring, as the cap lamp's under its button: below it lies the crouch button.
    Object& plate =
        AddChip(group.Owner(),
                {.Name = "OnOffPlate", .Box = box::Around(anchor::Top, {0, 22}, {Auto, 28}), .Padding = Insets(10, 0)});
    Text& label = AddHeading(plate, "", {.Name = "OnOffText", .Size = 20});
    UVModeButton::Build(object, group, button, IconOf(button), fillers, stamina, cooldown, finger, label);
}

/// A first-aid case on the wall at the anchor; the arena's is there only during a fight.
void BuildHealthKit(GameScene& scene, std::string_view anchor, bool isFightOnly) {
    Object& object = scene.AddAt(Section::Tools, std::string(anchor), anchor);
    Object& model = object.AddChild("Case");
    AddModel(model, "props/player/health_kit");
    HealthKitInteractable::Build(object, model, model.Require("Ready"), model.Require("Idle"),
                                 PlayerHealthSettings::Load().HealPrice, isFightOnly);
}

/// An inspection table at the anchor, which is the middle of its top. The bag lands at its front left corner, the
/// one nearest the check stand and within a hand's reach from it, and the items lie in two rows beside it, one place
/// more than the largest bag holds.
void BuildBagTable(GameScene& scene, std::string_view anchor, bool isSequoraTable) {
    Object& object = scene.AddAt(Section::Tools, std::string(anchor), anchor);
    Object& bagPoint = object.AddChild("BagPoint", {-0.72f, 0, 0.3f});
    std::vector<Handle<Object>> points;
    const int count = BaggageGeneratorSO::Load().MaxItems() + 1;
    const int columns = (count + 1) / 2;
    for (int index = 0; index < count; ++index) {
        const float x = -0.32f + 0.3f * static_cast<float>(index % columns);
        const float z = index / columns == 0 ? 0.28f : -0.05f;
        points.emplace_back(object.AddChild("ItemPoint" + std::to_string(index), {x, 0, z}));
    }
    InspectBaggageTable::Build(object, bagPoint, std::move(points), isSequoraTable, BaggageSearchSettings::Load());
}

} // namespace

void BuildToolsSection(GameScene& scene) {
    PlayerManager& player = scene.Require<PlayerManager>();
    Camera& handsCamera = player.HandsCamera();
    ScannersHandler& scanners = BuildScanners(scene, handsCamera);
    ThermometersHandler& thermometers = BuildThermometers(scene, handsCamera);
    StethoscopeHandler& stethoscope = BuildStethoscope(scene, handsCamera);
    Object& needleHand = handsCamera.Owner().AddChild("NeedleHand", NeedleHand, NeedleHandTurn);
    InjectionToolHandler& syringe =
        InjectionToolHandler::Build(scene.Add(Section::Tools, "Syringe"), ToolTypes::Syringe, handsCamera, needleHand);
    InjectionToolHandler& vaccine =
        InjectionToolHandler::Build(scene.Add(Section::Tools, "Vaccine"), ToolTypes::Vaccine, handsCamera, needleHand);
    Object& sprayHand = handsCamera.Owner().AddChild("SprayHand", SprayHand, SprayHandTurn);
    SprayHandler& spray = SprayHandler::Build(scene.Add(Section::Tools, "Spray"), handsCamera, sprayHand);
    ToolsInventory& inventory = ToolsInventory::Build(
        scene.Add(Section::Tools, "ToolsInventory"),
        {scanners, thermometers, stethoscope, spray, syringe, vaccine, BuildWeaponSlot(scene, handsCamera)});
    player.SetTools(inventory);
    ToolsInventoryUI::Build(scene.Add(Section::Tools, "ToolsInventoryUI"));
    QuickWeaponButton::Build(scene.Add(Section::Tools, "QuickWeaponUI"));
    ThermometerUI::Build(scene.Add(Section::Tools, "ThermometerUI"));
    StethoscopeUI::Build(scene.Add(Section::Tools, "StethoscopeUI"));
    StaminaHandler::Build(scene.Add(Section::Tools, "Stamina"), ScannerSettings::Load());
    BuildUVModeButton(scene);
    // The lamp on the cap, a little above the eyes, shining where they look.
    Light& hatLamp = player.CameraPoint().AddChild("HatLamp", HatLampPlace).Add<Light>(HatLampTint, 1.6f, 11, 55);
    HatLightModeButton::Build(scene.Add(Section::Tools, "HatLightUI"), hatLamp);

    // Bodies hang from a spring before the eye, low enough to see over them.
    const CarryingSettings& carrying = CarryingSettings::Load();
    Object& carryPoint = player.CameraPoint().AddChild("CarryPoint", carrying.CarryPoint);
    RagdollGrabber::Build(scene.Add(Section::Tools, "RagdollGrabber"), player.Vision(), carryPoint.Add<SpringJoint>(),
                          carrying);

    BuildBagTable(scene, "BagTable", false);
    BuildBagTable(scene, "RecheckBagTable", true);

    PlayerHealthHandler::Build(scene.Add(Section::Tools, "PlayerHealth"));
    PlayerHealthPanel::Build(scene.Add(Section::Tools, "PlayerHealthPanel"));
    BuildHealthKit(scene, "HealthKit", false);
    BuildHealthKit(scene, "ArenaHealthKit", true);
}

} // namespace sequora
