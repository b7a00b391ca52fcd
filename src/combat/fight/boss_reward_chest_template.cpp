/*
 * Assembles the trophy and the chest as components on a given object. The chest takes its lid, its
 * throwing point and its aim from named nodes of its model, and keeps two templates from which
 * SpawnLoot later makes the pickups. Both kinds of loot take their mass from the fight's settings.
 */
#include "combat/fight/boss_fight_settings.h"
#include "combat/fight/boss_reward_chest.h"
#include "economy/collectables/money_collectable.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "foundation/layers.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {
namespace {

constexpr AudioRange ChestRange{2, 20};

} // namespace

BossLabCollectable& BossLabCollectable::Build(Object& object) {
    auto& trophy = object.Add<BossLabCollectable>();
    // The look box is nearly twice the body in each direction, 0.22 against 0.12 and 0.42 against
    // 0.23, which makes a small object easier to aim at. Its centre is raised by 0.115, half the
    // body's height.
    trophy.SetUp(object, {.Model = "props/fight/trophy",
                          .LookSize = {0.22f, 0.42f, 0.22f},
                          .LookCenter = {0, 0.115f, 0},
                          .Rarity = CollectableRarity::Legendary,
                          .CollectSound = "ui/collect",
                          .Name = "Fight_Trophy",
                          .Mass = BossFightSettingsSO::Load().LootMass,
                          .BodySize = {0.12f, 0.23f, 0.12f}});
    return trophy;
}

// The anchor is the chest's foot, facing the way that it throws.
BossRewardChest& BossRewardChest::Build(Object& object) {
    BossRewardChest& chest = object.Add<BossRewardChest>();
    chest._settings = &BossFightSettingsSO::Load();
    const ModelNodes model = AddModel(object, "props/fight/reward_chest");
    // The three nodes come with the model, so the model has to be added before they are asked for.
    chest._lid = object.Require("Lid");
    chest._spawnPoint = object.Require("LootPoint");
    chest._pushForcePoint = object.Require("LootAim");
    chest._interactionCollider = AddLookVolume(object, Layers::MiniGame, {1, 0.7f, 0.7f}, {0, 0.3f, 0});
    // Off until Initialize switches it on, so the chest cannot be used before it has been given a
    // reward.
    chest._interactionCollider->SetEnabled(false);
    chest._outline = object.Add<Outline>();
    chest._audioSource = object.Add<AudioSource>(AudioSetup{.Range = ChestRange});
    // The lambda is there to pass the mass along, which the money's builder takes as a second
    // argument; the trophy's Build fits its template as it is.
    chest._rewardTemplate = {"ChestMoney", [](Object& loot) -> MoneyCollectable& {
                                 return MoneyCollectable::BuildThrown(loot, BossFightSettingsSO::Load().LootMass);
                             }};
    chest._bossRewardTemplate = {"BossTrophy", BossLabCollectable::Build};
    return chest;
}

} // namespace sequora
