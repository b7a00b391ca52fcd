#include "combat/boss/giant_boss.h"
#include "combat/fight/boss_fight_handler.h"
#include "combat/fight/boss_fight_settings.h"
#include "combat/fight/boss_info_panel.h"
#include "combat/horde/horde_spawner.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "foundation/layers.h"
#include "player/world/door.h"
#include "scenes/game/sections.h"
#include "zones/checkpoint/guard.h"

using namespace engine;

namespace sequora {
namespace {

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
    Object& alarm = scene.AddAt(Section::Combat, "ArenaAlarm", "ArenaAlarm");
    AddModel(alarm, "props/fight/alarm");
    return alarm.Add<AudioSource>(AudioSetup{.Clip = "fight/alarm", .IsLooping = true, .Range = AlarmRange});
}

} // namespace

/// The fight's flow after its arena, spawner and panel, so that they hear its events in that order.
void BuildCombatSection(GameScene& scene) {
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
