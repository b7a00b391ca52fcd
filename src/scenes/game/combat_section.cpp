#include "combat/boss/giant_boss.h"
#include "combat/fight/boss_fight_handler.h"
#include "combat/fight/boss_fight_settings.h"
#include "combat/fight/boss_info_panel.h"
#include "combat/horde/horde_spawner.h"
#include "combat/weapons/kill_npc_settings.h"
#include "combat/weapons/shot_ui_panel.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_stand.h"
#include "combat/weapons/weapons_handler.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "foundation/layers.h"
#include "player/controls/control_ui.h"
#include "player/controls/joystick.h"
#include "player/world/door.h"
#include "scenes/game/sections.h"
#include "zones/checkpoint/guard.h"

using namespace engine;

namespace sequora {
namespace {

/// How a weapon sits before the hands camera: where its grip is, turned how, and which rig plays its shots.
struct Hold {
    Vec3 Position;
    Vec3 Turn;
    std::string_view Controller;
};

/// By WeaponTypes. Handguns low on the right, long guns further out and tucked in, blades upright on the right, ready
/// to sweep across, the bow upright before the left of the chest.
constexpr Hold Holds[] = {
    {{0.12f, -0.15f, 0.56f}, {-2, -5, 0}, "weapon_pistol"},
    {{0.12f, -0.15f, 0.56f}, {-2, -5, 0}, "weapon_deagle"},
    {{0.28f, -0.34f, 0.45f}, {25, -4, -15}, ""},
    {{0.26f, -0.33f, 0.46f}, {25, -4, -12}, ""},
    {{0.12f, -0.16f, 0.42f}, {-2, -4, 0}, "weapon_sawoff"},
    {{0.14f, -0.2f, 0.42f}, {-2, -3, 0}, "weapon_shotgun"},
    {{0.15f, -0.21f, 0.52f}, {-2, -3, 0}, "weapon_rifle"},
    {{0.15f, -0.21f, 0.52f}, {-2, -3, 0}, "weapon_rifle"},
    {{0.15f, -0.17f, 0.42f}, {-2, -4, 0}, "weapon_flame"},
    {{0.15f, -0.17f, 0.4f}, {-2, -4, 0}, "weapon_flame"},
    {{-0.17f, -0.12f, 0.8f}, {0, 6, -18}, "weapon_bow"},
    {{0.11f, -0.16f, 0.34f}, {-2, -4, 0}, "weapon_crossbow"},
};

/// Degrees that each leaf of the arena's gate swings in, towards the arena.
constexpr float GateOpenAngle = 100;
constexpr AudioRange AlarmRange{6, 70};

/// The gate, unturned in the gateway with the arena towards +Z, whose leaves swing inwards.
Door& BuildArenaGate(GameScene& scene, Vec3 gateway, const BossFightSettingsSO& settings) {
    Object& gate = scene.Add(Section::Combat, "ArenaGateDoor");
    gate.SetPosition(gateway);
    AddModel(gate, "props/fight/arena_gate");
    gate.SetLayer(Layers::Trigger);
    gate.Add<BoxCollider>(settings.GateTrigger.Size, settings.GateTrigger.Center).SetTrigger(true);
    std::vector<DoorData> leaves{
        {.RotateTransform = gate.Require("LeafLeft"), .OpenAngleY = -GateOpenAngle, .CloseAngleY = 0},
        {.RotateTransform = gate.Require("LeafRight"), .OpenAngleY = GateOpenAngle, .CloseAngleY = 0},
    };
    return Door::Build(gate, std::move(leaves), {.Open = "doors/gate_open", .Close = "doors/gate_close"}, 1.2f);
}

AudioSource& BuildAlarm(GameScene& scene) {
    // Over the gate, turned to the yard that it calls from.
    Object& alarm = scene.AddAt(Section::Combat, "ArenaAlarm", "ArenaAlarm");
    alarm.SetEuler({0, 180, 0});
    AddModel(alarm, "props/fight/alarm");
    alarm.Require("Lamp").SetActive(false);
    return alarm.Add<AudioSource>(AudioSetup{.Clip = "fight/alarm", .IsLooping = true, .Range = AlarmRange});
}

} // namespace

WeaponsHandler& BuildWeaponSlot(GameScene& scene, Camera& handsCamera) {
    Object& slot = handsCamera.Owner().AddChild("Weapons");
    std::vector<Handle<Weapon>> weapons;
    for (const WeaponSettingsSO& config : WeaponsListSO::Load().Weapons) {
        const Hold& hold = Holds[ToInt(config.Type)];
        Object& object = slot.AddChild(std::string(EnumName(config.Type)), hold.Position, hold.Turn);
        weapons.emplace_back(BuildWeaponModel(object, config, hold.Controller));
    }
    slot.SetLayerOfTree(Layers::HandTools);
    return WeaponsHandler::Build(scene.Add(Section::Tools, "WeaponsHandler"), handsCamera, std::move(weapons),
                                 KillNPCSettingsSO::Load());
}

/// The fight's flow after its arena, spawner and panel, so that they hear its events in that order.
void BuildCombatSection(GameScene& scene) {
    ShotUIPanel::Build(scene.Add(Section::Combat, "ShotPanel"), &scene.Require<ControlUI>().RotateJoystick());
    Object& header = scene.AddAt(Section::Combat, "WeaponStandSign", "ArmouryLamp");
    header.SetPosition(header.Position() + Vec3{0, 0.12f, 0});
    BuildWeaponStand(scene.AddAt(Section::Combat, "WeaponStand", "WeaponStand"), header, scene.Anchors("WeaponSlot"));
    const BossFightSettingsSO& settings = BossFightSettingsSO::Load();
    const Vec3 gateway = scene.Anchor("ArenaGate").Position();
    Door& gate = BuildArenaGate(scene, gateway, settings);
    AudioSource& alarm = BuildAlarm(scene);
    HordeSpawner& spawner =
        HordeSpawner::Build(scene.Add(Section::Combat, "HordeSpawner"), scene.Anchors("HordeSpawn"), {});
    BossInfoPanel::Build(scene.Add(Section::Combat, "BossInfoPanel"));
    Guard::Build(scene.AddAt(Section::Combat, "Guard", "Guard"));

    Object& flow = scene.Add(Section::Combat, "BossFightHandler");
    flow.SetPosition(gateway);
    Object& focus = flow.AddChild("FocusPoint", {0, 1.6f, 0});
    BossFightHandler::Build(
        flow, {.Spawner = spawner,
               .Gate = gate,
               .PointerPoint = scene.Anchor("ArenaEntrance"),
               .ExitPointerPoint = scene.Anchor("ArenaExit"),
               .FocusPoint = focus,
               .HordeChestPoint = scene.Anchor("HordeChest"),
               .BossSpawnPoint = scene.Anchor("BossSpawn"),
               .ChestNearest = scene.Anchor("ChestNearest"),
               .ChestFarthest = scene.Anchor("ChestFarthest"),
               .Alarm = alarm,
               .BossTemplate = {"Giant", [](Object& object) -> Boss& { return GiantBoss::Build(object); }}});
}

} // namespace sequora
