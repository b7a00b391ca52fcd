#include "combat/weapons/arrow.h"
#include "combat/weapons/gun.h"
#include "combat/weapons/kill_npc_settings.h"
#include "combat/weapons/melee.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/shot_ui_panel.h"
#include "combat/weapons/weapon_stand.h"
#include "combat/weapons/weapons_handler.h"
#include "engine/core/enum.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "foundation/money/global_events_manager.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/health/health_status_data.h"
#include "npc/health/npc_health.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/carrying/ragdoll_grabber.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "support/scene_points.h"

namespace sequora {
namespace {

using namespace engine;

/// The day's queue at the gate, and the weapon slot with every real weapon model, held where the player's eye
/// would be, two metres before the first in the queue and looking at his chest.
class WeaponSlotTest : public SaveTest {
protected:
    WeaponSlotTest() {
        _manager = BuildQueue(2);
        Object& eye = Object::Create("Eye");
        _eye = eye;

        Camera& camera = eye.AddChild("HandsCamera").Add<Camera>();
        std::vector<Handle<Weapon>> weapons;
        for (const WeaponSettingsSO& config : WeaponsListSO::Load().Weapons) {
            // A blade is carried upright at the right, as the game carries it, for its swing to sweep across.
            Object& model = config.IsGun() ? eye.AddChild(std::string(EnumName(config.Type)), {0.1f, -0.1f, 0.3f})
                                           : eye.AddChild(std::string(EnumName(config.Type)), {0.26f, -0.33f, 0.46f},
                                                          {25, -4, -12});
            model.SetActive(false);
            weapons.emplace_back(BuildWeaponModel(model, config, Controller(config.Type)));
        }
        _slot = WeaponsHandler::Build(Object::Create("WeaponsHandler"), camera, weapons, KillNPCSettingsSO::Load());
        Data().Tutorial.IsCompleted = true;
        for (const WeaponTypes type : EnumValues<WeaponTypes>) Data().WeaponRent.Buy(type);
        PublishSave();
        RunFrames();
    }

    static std::string_view Controller(WeaponTypes type) {
        switch (type) {
        case WeaponTypes::Rifle_AK47:
        case WeaponTypes::Rifle_M4: return "weapon_rifle";
        case WeaponTypes::Flamethrower:
        case WeaponTypes::Flamethrower_Extra: return "weapon_flame";
        case WeaponTypes::Bow_Bow: return "weapon_bow";
        case WeaponTypes::Bow_Crossbow: return "weapon_crossbow";
        case WeaponTypes::Pistol_Deagle: return "weapon_deagle";
        case WeaponTypes::Shotgun_SawOff: return "weapon_sawoff";
        case WeaponTypes::Shotgun_Shotgun: return "weapon_shotgun";
        default: return "weapon_pistol";
        }
    }

    /// The nearest in the queue who is still alive.
    NPC& First() const {
        for (const Handle<NPC>& npc : _manager->LiveNPCs())
            if (!npc->IsDead()) return *npc;
        return *_manager->LiveNPCs().at(0);
    }
    /// Steps up to the next one: two metres away with a gun, held low, since with no player a gun aims along its
    /// barrel, which kicks up as it fires; at arm's length with a blade.
    void StepUp(WeaponTypes type) {
        const bool isBlade = !WeaponsListSO::Load().Get(type).IsGun();
        // Square to the body, wherever in the line its small random offset put it.
        const Vec3 target = First().Owner().Position();
        _eye->SetPosition({target.x, isBlade ? 1.5f : 0.95f, target.z - (isBlade ? 1.1f : 2)});
    }
    void SetStatus(NPC& npc, NPCHealthStatusTypes status, SuspiciousDirections direction = {}) {
        HealthStatusData health = npc.Health().Data().Snapshot();
        health.Status = status;
        health.Direction = direction;
        npc.SetHealth(health);
    }
    /// Takes the weapon in hand and uses it as a player would, with the buttons, for a few seconds.
    void Use(WeaponTypes type, const NPC& target) {
        _slot->ChangeActiveStatus(true);
        _slot->SetActiveModel(ToInt(type));
        const Weapon& weapon = _slot->ActiveWeapon();
        for (int press = 0; press < 6 && !target.IsDead(); ++press) {
            ShotUIPanel::OnTouchShotButtonEvent.Raise();
            ShotUIPanel::OnPressShotButtonEvent.Raise();
            RunFor(weapon.Config().ControlType == ShotButtonControlType::Hold ? 0.6f : weapon.Cooldown() + 0.1f);
            ShotUIPanel::OnReleaseShotButtonEvent.Raise();
        }
        _slot->ChangeActiveStatus(false);
    }

    Handle<NPCManager> _manager;
    Handle<WeaponsHandler> _slot;
    Handle<Object> _eye;
};

/// Each weapon in hand, against a healthy man for even types and an infected one for odd ones.
class EveryWeaponTest : public WeaponSlotTest, public testing::WithParamInterface<WeaponTypes> {};

TEST_P(EveryWeaponTest, HitsAndKillsAnNPCAndThePlayerIsPaidOrFinedForWhatItWas) {
    const KillNPCSettingsSO& pay = KillNPCSettingsSO::Load();
    {
        const bool isHealthy = ToInt(GetParam()) % 2 == 0;
        StepUp(GetParam());
        NPC& npc = First();
        SetStatus(npc, isHealthy ? NPCHealthStatusTypes::Healthy : NPCHealthStatusTypes::Infected);
        Recorder<LossesTypes, CurrencyData> fines(GlobalEventsManager::OnSpend);
        Recorder<ProfitTypes, CurrencyData> pays(GlobalEventsManager::OnEarn);
        Recorder<> shots(Gun::OnShoot);
        Recorder<> frames(WeaponAnimatorSignalHandler::OnShotAnimationSignal);
        Use(GetParam(), npc);
        ASSERT_TRUE(npc.IsDead()) << shots.Count() << " shots, " << frames.Count() << " shot frames";
        if (isHealthy) {
            // A rifle's burst or an arrow may go on to the next in the queue.
            ASSERT_GE(fines.Count(), 1);
            EXPECT_EQ(std::get<0>(fines.Calls[0]), LossesTypes::KillHealthy);
            EXPECT_EQ(std::get<1>(fines.Calls[0]).Amount, pay.PenaltyForHealthy.Amount);
        } else {
            ASSERT_GE(pays.Count(), 1);
            EXPECT_EQ(std::get<0>(pays.Calls[0]), ProfitTypes::KillInfected);
            EXPECT_EQ(std::get<1>(pays.Calls[0]).Amount, pay.RewardForInfected.Amount);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeaponTest, testing::ValuesIn(EnumValues<WeaponTypes>),
                         [](const testing::TestParamInfo<WeaponTypes>& info) {
                             return std::string(EnumName(info.param));
                         });

TEST_F(WeaponSlotTest, TheTrueStatusDecidesTheRewardAndOnlyNPCsArePaidFor) {
    const KillNPCSettingsSO& pay = KillNPCSettingsSO::Load();
    NPC& npc = First();
    struct Case {
        NPCHealthStatusTypes Status;
        SuspiciousDirections Direction;
        int Money;
    };
    for (const Case& each : {Case{NPCHealthStatusTypes::Healthy, {}, -pay.PenaltyForHealthy.Amount},
                             Case{NPCHealthStatusTypes::Suspicious, SuspiciousDirections::Healthy,
                                  -pay.PenaltyForSuspiciousHealthy.Amount},
                             Case{NPCHealthStatusTypes::Suspicious, SuspiciousDirections::Infected,
                                  pay.RewardForSuspiciousInfected.Amount},
                             Case{NPCHealthStatusTypes::Infected, {}, pay.RewardForInfected.Amount},
                             Case{NPCHealthStatusTypes::Zombie, {}, pay.RewardForAttackedInfected.Amount}}) {
        SetStatus(npc, each.Status, each.Direction);
        const int before = Data().Resources.Money();
        Weapon::OnKillHittable.Raise(npc);
        EXPECT_EQ(Data().Resources.Money() - before, each.Money) << EnumName(each.Status);
    }
    // An arrow pays as a bullet does; a slot switched off and on again still pays once.
    _slot->Owner().SetActive(false);
    _slot->Owner().SetActive(true);
    SetStatus(npc, NPCHealthStatusTypes::Infected);
    const int before = Data().Resources.Money();
    Projectile::OnKillHittable.Raise(npc);
    EXPECT_EQ(Data().Resources.Money() - before, pay.RewardForInfected.Amount);
}

TEST_F(WeaponSlotTest, PickingFromTheListCountsOnlyWeaponsBoughtOrRented) {
    for (const WeaponTypes type : EnumValues<WeaponTypes>) Data().WeaponRent.UnBuy(type);
    Data().WeaponRent.Buy(WeaponTypes::Pistol_Default);
    Data().WeaponRent.StartRentRewardWeapon(WeaponTypes::Shotgun_Shotgun, 1, 3);
    _slot->SetActiveModel(1);
    EXPECT_EQ(Data().Shop.Weapons.ChoosenModel, ToInt(WeaponTypes::Shotgun_Shotgun));
    EXPECT_EQ(_slot->ActiveWeapon().Type(), WeaponTypes::Shotgun_Shotgun);
    _slot->SetActiveModel(2);
    EXPECT_EQ(Data().Shop.Weapons.ChoosenModel, ToInt(WeaponTypes::Shotgun_Shotgun));
    // The rent of the weapon in hand ends: the slot falls back to the pistol.
    RewardedWeaponCollectable::OnExpireRent.Raise(WeaponTypes::Shotgun_Shotgun);
    EXPECT_EQ(_slot->ActiveWeapon().Type(), WeaponTypes::Pistol_Default);
}

TEST_F(WeaponSlotTest, AnArrowThatPinsABodyLetsGoWhenItIsCarriedAndGoesBackWhenTheBodyIsRemoved) {
    StepUp(WeaponTypes::Bow_Bow);
    NPC& npc = First();
    _slot->ChangeActiveStatus(true);
    _slot->SetActiveModel(ToInt(WeaponTypes::Bow_Bow));
    ShotUIPanel::OnPressShotButtonEvent.Raise();
    ASSERT_TRUE(RunUntil([&] { return npc.IsDead(); }, 2));
    Arrow* pinning = nullptr;
    for (const Handle<Arrow>& arrow : World::Current().SceneRoot().GetAllInChildren<Arrow>())
        if (arrow->HasAttachedBody()) pinning = arrow.Get();
    ASSERT_NE(pinning, nullptr);
    const Handle<Arrow> arrow(*pinning);

    RagdollGrabber::OnSuccessfulGrabRagdoll.Raise(npc);
    EXPECT_FALSE(arrow->HasAttachedBody());
    EXPECT_TRUE(arrow->Owner().IsWithin(npc.MeshHandler().Owner()));
    npc.Remove();
    RunFrames();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(Pool::IsReleased(arrow->Owner()));
}

} // namespace
} // namespace sequora
