#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/add_model.h"
#include "foundation/layers.h"
#include "player/controls/control_ui.h"
#include "player/movement/stucked_teleport.h"
#include "player/player_manager.h"
#include "player/world/edible_plant.h"
#include "player/world/hinge_door.h"
#include "scenes/game/sections.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float LeafMass = 14;
constexpr JointSpring LeafSpring{.Spring = 45, .Damper = 9};

/// The hut's door hangs on a sprung hinge: whoever walks into it pushes it open either way, and it swings shut
/// behind them.
void BuildHutDoor(GameScene& scene) {
    Object& door = scene.AddAt(Section::Player, "HutDoor", "HutDoor");
    Object& leaf = door.AddChild("Leaf", {-0.55f, 0, -0.03f});
    AddModel(leaf, "props/player/hut_door");
    leaf.Add<RigidBody>(Motion::Dynamic, LeafMass);
    leaf.Add<HingeJoint>(AngleRange{-105, 105}).SetSpring(LeafSpring);
    HingeDoor::Build(leaf, AudioClip::Variants("doors/creak"), {}, {});
}

/// Far below the post, to notice a player who has fallen out of it.
void BuildFallTrigger(GameScene& scene) {
    Object& trigger = scene.Add(Section::Player, "StuckedTeleport");
    trigger.SetLayer(Layers::Trigger);
    trigger.SetPosition({0, -30, 0});
    trigger.Add<BoxCollider>(Vec3(600, 4, 600)).SetTrigger(true);
    StuckedTeleport::Build(trigger, {scene.Anchor("TeleportPoint")}, {scene.Anchor("ArenaTeleportPoint")});
}

/// Berries on the yard's bush. A picked sprig comes up below the eyes, held crosswise from the right, to be eaten.
void BuildEdiblePlant(GameScene& scene, PlayerManager& player) {
    Object& object = scene.AddAt(Section::Player, "EdiblePlant", "EdiblePlant");
    Object& model = object.AddChild("Shrub");
    AddModel(model, "props/player/edible_plant");
    Object& mouth = player.CameraPoint().AddChild("Mouth", {0.05f, -0.1f, 0.3f}, {-15, 0, 65});
    EdiblePlant::Build(object, model.Require("Crop"), mouth);
}

} // namespace

void BuildPlayerSection(GameScene& scene) {
    // The pads come first, so that they have read this frame's touches when the controller reads them.
    ControlUI& controls = ControlUI::Build(scene.Add(Section::Player, "ControlUI"));
    Object& view = scene.Add(Section::Player, "MainCamera");
    PlayerManager& player =
        PlayerManager::Build(scene.Add(Section::Player, "Player"), controls, view, scene.Anchor("PlayerStart"));
    BuildHutDoor(scene);
    BuildEdiblePlant(scene, player);
    BuildFallTrigger(scene);
}

} // namespace sequora
