#include "combat/fight/boss_fight_settings.h"
#include "combat/fight/boss_reward_chest.h"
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

struct LootShape {
    std::string_view Model;
    Vec3 Size;
};
constexpr LootShape MoneyShape{"props/fight/money_bundle", {0.16f, 0.03f, 0.072f}};
constexpr LootShape TrophyShape{"props/fight/trophy", {0.12f, 0.23f, 0.12f}};

} // namespace

FightLootCollectable& FightLootCollectable::Build(Object& object, Kinds kind) {
    const LootShape& shape = kind == Kinds::Money ? MoneyShape : TrophyShape;
    const BossFightSettingsSO& settings = BossFightSettingsSO::Load();
    FightLootCollectable& loot = object.Add<FightLootCollectable>();
    loot._kind = kind;
    loot._collectSound = kind == Kinds::Money ? "ui/collect_money" : "ui/collect";
    AddModelLook(object, shape.Model);
    object.SetLayer(Layers::Debris);
    object.Add<BoxCollider>(shape.Size, Vec3(0, shape.Size.y / 2, 0));
    loot._rb = object.Add<RigidBody>(Motion::Dynamic, settings.LootMass);
    loot._rb->SetDrag(0.3f);
    loot._rb->SetAngularDrag(1.5f);
    // Easier to look at than the small thing itself.
    AddLookVolume(object, Layers::Collectable, glm::max(shape.Size * 1.8f, Vec3(0.22f)), {0, shape.Size.y / 2, 0});
    loot._outline = object.Add<Outline>();
    return loot;
}

// The anchor is the chest's foot, facing the way that it throws.
BossRewardChest& BossRewardChest::Build(Object& object) {
    BossRewardChest& chest = object.Add<BossRewardChest>();
    chest._settings = &BossFightSettingsSO::Load();
    const ModelNodes model = AddModel(object, "props/fight/reward_chest");
    chest._lid = object.Require("Lid");
    chest._spawnPoint = object.Require("LootPoint");
    chest._pushForcePoint = object.Require("LootAim");
    chest._interactionCollider = AddLookVolume(object, Layers::MiniGame, {1, 0.7f, 0.7f}, {0, 0.3f, 0});
    chest._interactionCollider->SetEnabled(false);
    chest._outline = object.Add<Outline>();
    chest._audioSource = object.Add<AudioSource>(AudioSetup{.Range = ChestRange});
    chest._rewardTemplate = {"ChestMoney", [](Object& loot) -> FightLootCollectable& {
                                 return FightLootCollectable::Build(loot, FightLootCollectable::Kinds::Money);
                             }};
    chest._bossRewardTemplate = {"BossTrophy", [](Object& loot) -> FightLootCollectable& {
                                     return FightLootCollectable::Build(loot, FightLootCollectable::Kinds::Trophy);
                                 }};
    return chest;
}

} // namespace sequora
