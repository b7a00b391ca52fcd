#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "foundation/layers.h"
#include "player/controls/control_ui.h"
#include "player/movement/stucked_teleport.h"
#include "player/player_manager.h"
#include "player/world/door.h"
#include "scenes/game/sections.h"

using namespace engine;

namespace sequora {
namespace {

/// The hut's door swings in, away from whoever comes up the steps, and opens for anyone within a stride of it.
void BuildHutDoor(GameScene& scene) {
    Object& door = scene.AddAt(Section::Player, "HutDoor", "HutDoor");
    door.SetLayer(Layers::Trigger);
    door.Add<BoxCollider>(Vec3(1.6f, 2.2f, 3.2f), Vec3(0, 1.1f, 0)).SetTrigger(true);
    Object& leaf = door.AddChild("Leaf", {-0.55f, 0, -0.03f});
    AddModel(leaf, "props/player/hut_door");
    Door::Build(door, {{.RotateTransform = leaf, .OpenAngleY = 100, .CloseAngleY = 0}}, {});
}

/// Far below the post, to notice a player who has fallen out of it.
void BuildFallTrigger(GameScene& scene) {
    Object& trigger = scene.Add(Section::Player, "StuckedTeleport");
    trigger.SetLayer(Layers::Trigger);
    trigger.SetPosition({0, -30, 0});
    trigger.Add<BoxCollider>(Vec3(600, 4, 600)).SetTrigger(true);
    StuckedTeleport::Build(trigger, {scene.Anchor("TeleportPoint")}, {scene.Anchor("ArenaTeleportPoint")});
}

} // namespace

void BuildPlayerSection(GameScene& scene) {
    // The pads come first, so that they have read this frame's touches when the controller reads them.
    ControlUI& controls = ControlUI::Build(scene.Add(Section::Player, "ControlUI"));
    Object& view = scene.Add(Section::Player, "MainCamera");
    PlayerManager::Build(scene.Add(Section::Player, "Player"), controls, view, scene.Anchor("PlayerStart"));
    BuildHutDoor(scene);
    BuildFallTrigger(scene);
}

} // namespace sequora
