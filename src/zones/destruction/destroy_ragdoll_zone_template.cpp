#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "foundation/layers.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/kit.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/destruction/destroy_ragdoll_mechanism.h"
#include "zones/destruction/destroy_ragdoll_zone.h"
#include "zones/destruction/destroy_ragdoll_zone_upgrade_ui.h"

using namespace engine;

namespace sequora {
namespace {

/// The shaft below the anchor: 3 by 3 m across and 3 m deep.
constexpr float ShaftDepth = 3;
constexpr float ShaftWidth = 3;
/// A leaf's slide, from the middle of its half of the mouth to under the apron beside it.
constexpr float GateTravel = 1.6f;
/// The gates lie just under the mouth, so that a body dropped there rests on them.
constexpr float GateHeight = -0.02f;

} // namespace

// The anchor lies in the middle of the pit's mouth; the gates slide along its X.
DestroyRagdollZone& DestroyRagdollZone::Build(Object& object, Object& console, Object& closedSign) {
    DestroyRagdollZone& zone = object.Add<DestroyRagdollZone>();
    zone._settings = &DestroyNPCZoneSettingsSO::Load();

    // It holds a whole body lying on the gates and any that lies on the pit's floor.
    BoxCollider& trigger =
        object.Add<BoxCollider>(Vec3(ShaftWidth, ShaftDepth + 1.4f, ShaftWidth), Vec3(0, (1.4f - ShaftDepth) / 2, 0));
    trigger.SetTrigger(true);
    zone._trigger = trigger;

    for (const float side : {-1.0f, 1.0f}) {
        Object& gate = object.AddChild(side < 0 ? "GateL" : "GateR", {side * ShaftWidth / 4, GateHeight, 0});
        AddModel(gate.AddChild("Model"), "props/destruction/gate");
        gate.Add<BoxCollider>(Vec3(ShaftWidth / 2, 0.08f, ShaftWidth), Vec3(0, -0.04f, 0));
        zone._gates.emplace_back(gate);
        zone._openGatesPositions.push_back(gate.LocalPosition() + Vec3(side * GateTravel, 0, 0));
    }
    zone._gatesSource = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{3, 30}});

    Object& floor = object.AddChild("Mechanisms", {0, -ShaftDepth, 0});
    zone._mechanisms = {Vises::Build(floor.AddChild("Vises")), Shredder::Build(floor.AddChild("Shredder")),
                        AcidTank::Build(floor.AddChild("AcidTank")), Furnace::Build(floor.AddChild("Furnace"))};

    // The console is the station: looked at, it offers the choice of machine.
    Object& desk = object.AddChild("Console");
    desk.SetPose(console.Position(), console.Rotation());
    AddModel(desk.AddChild("Model"), "props/destruction/console");
    zone._interactionCollider = AddLookVolume(desk, Layers::MiniGame, {0.9f, 1.2f, 0.8f}, {0, 0.6f, 0});
    zone._outline = desk.Add<Outline>();
    zone._miniGameUITemplate = {"DestroyRagdollZoneUpgradeUI", DestroyRagdollZoneUpgradeUI::Build};
    // From over the open side down into the pit, off to the right so that the machine stands clear of the panel.
    zone.AddCloseUp({-0.9f, 2.4f, 2.0f}, {-0.9f, -ShaftDepth, 0.2f}, 64);

    // Shut, the pit has a barrier across it and, under its name, a board that counts the days.
    Object& closed = object.AddChild("ClosedVisual");
    closed.SetPose(closedSign.Position(), closedSign.Rotation());
    AddModel(closed.AddChild("Barrier"), "props/common/road_block");
    zone._closeVisualContainer = closed;
    Object& board = object.AddChild("ClosedBoard");
    board.SetPose(closedSign.TransformPoint({0, 2.6f, -0.3f}), closedSign.Rotation() * FromEuler({0, 180, 0}));
    Object& sign = kit::AddWorldSign(board, "ClosedSign", {.Metres = {1.6f, 0.6f}, .DrawDistance = 25});
    zone._closeSignText = kit::AddHeading(sign, "", {.Name = "PitCountdown", .Box = box::Fill(), .Size = 40});
    zone._closeSign = board;
    return zone;
}

} // namespace sequora
