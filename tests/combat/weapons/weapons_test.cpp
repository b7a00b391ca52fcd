/*
 * Fires guns and swings blades at bench targets in a small scene and counts what reaches them.
 * Guns are attacked directly or through the shot button event, while blades are driven by that
 * event and need simulated time to travel. Static events shared by all weapons report shots, kills
 * and reloads, so the tests listen to those as well as to the counters on the target. Each weapon
 * works from its own copy of the bench settings, owned by the fixture.
 */
#include "combat/weapons/gun.h"
#include "combat/weapons/melee.h"
#include "combat/weapons/shot_ui_panel.h"
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "foundation/save/save_data.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "weapon_bench.h"

namespace sequora {
namespace {

using namespace engine;

class WeaponsTest : public SaveTest {
protected:
    /// A gun at the origin, its muzzle looking along +Z.
    template <class T> T& MakeGun(WeaponTypes type) {
        // A private copy, which a test may change after the gun is built without touching any
        // other weapon.
        _settings.push_back(std::make_unique<WeaponSettingsSO>(BenchSettings(type)));
        Object& object = Object::Create("Gun");
        Object& rig = object.AddChild("Rig");
        auto& animator = rig.Add<Animator>("weapon_pistol");
        rig.AddChild("Slide");
        Object& muzzle = rig.AddChild("Muzzle");
        auto& gun = object.Add<T>();
        gun.SetUp(*_settings.back(), animator, muzzle);
        return gun;
    }
    // Needs a weapon's settings to have been pushed first, since back() of an empty vector is
    // undefined.
    WeaponSettingsSO& LastSettings() { return *_settings.back(); }

    // Held by pointer so that the settings keep their address when the vector grows; guns go on
    // reading them after SetUp.
    std::vector<std::unique_ptr<WeaponSettingsSO>> _settings;
};

TEST_F(WeaponsTest, TheSettingsOfEveryWeaponLoadWithLevelsHealthAndBlood) {
    const WeaponsListSO& list = WeaponsListSO::Load();
    ASSERT_EQ(list.Weapons.size(), EnumCount<WeaponTypes>);
    const WeaponSettingsSO& pistol = list.Get(WeaponTypes::Pistol_Default);
    const int last = static_cast<int>(pistol.DamageCoefficient.size()) - 1;
    // Levels outside the table are clamped: -3 reads the first entry and anything past the last
    // index reads the last.
    EXPECT_EQ(pistol.GetDamageCoefficient(-3), pistol.DamageCoefficient.front());
    EXPECT_EQ(pistol.GetDamageCoefficient(last + 5), pistol.DamageCoefficient.back());
    EXPECT_EQ(pistol.GetImpulse(last + 5), pistol.Impulse.back());
    // Health beyond either end counts as that end.
    EXPECT_FLOAT_EQ(pistol.GetCooldown(-1), pistol.GetCooldown(0));
    // Full health uses the y end of the range, and 2 is clamped to 1. A cooldown of 0.5 with a y
    // of 2 would give 1 second.
    EXPECT_FLOAT_EQ(pistol.GetCooldown(2), pistol.Cooldown * pistol.CooldownByHealthRange.y);
    // The first flag picks the bloody variant and the second the boss one, so these three calls
    // would catch swapped arguments.
    EXPECT_EQ(pistol.GetHitBlood(true, true), pistol.Boss_HitBloodFx_Bloody);
    EXPECT_EQ(pistol.GetHeadshotBlood(false, true), pistol.Boss_HitHeadshotFx);
    EXPECT_EQ(pistol.GetHitBlood(false, false), pistol.HitBloodFx);
    // Every blade's cooldown outlasts its longest swing, at every health.
    for (const MeleeSwingSettings& swing : MeleeSwingList::Load().Swings) {
        const WeaponSettingsSO& blade = list.Get(swing.Type);
        for (const float health : {0.0f, 0.5f, 1.0f})
            EXPECT_GE(blade.GetCooldown(health), swing.LongestSwing(blade.GetHealthCooldownCoefficient(health)));
    }
}

TEST_F(WeaponsTest, AHitPushesUpwardWhateverItsHeightAndAShotPointOnTheColliderPushesNowhere) {
    // The points differ by (0, -2, 2) here and (0, 2, 2) on the next line. Both must give the same
    // upward unit vector, whose parts are 1/√2 = 0.7071.
    EXPECT_THAT(HitDirection({0, 2, 0}, {0, 0, 2}), IsNear(Vec3(0, 0.7071f, 0.7071f), 1e-4f));
    EXPECT_THAT(HitDirection({0, -2, 0}, {0, 0, 2}), IsNear(Vec3(0, 0.7071f, 0.7071f), 1e-4f));
    // There is no direction between equal points, and normalizing a zero vector would give NaN, so
    // an exact zero is expected.
    EXPECT_EQ(HitDirection({1, 1, 1}, {1, 1, 1}), Vec3(0));
}

TEST_F(WeaponsTest, TheKillEventsComeWhileTheTargetLivesAndNeverForADestroyableOrTheDead) {
    Pistol& pistol = MakeGun<Pistol>(WeaponTypes::Pistol_Default);
    BenchTarget& target = BenchTarget::Make({0, 0, 5}, HittableKind::NPC, 10);
    std::vector<bool> wasAlive;
    const Subscription watch =
        Weapon::OnKillHittable.Subscribe([&](IHittable& hit) { wasAlive.push_back(!hit.IsDead()); });
    int byWeapon = 0;
    const Subscription killer = Weapon::OnKillByWeapon.Subscribe([&byWeapon](Weapon&) { ++byWeapon; });

    pistol.Attack();
    EXPECT_EQ(target.Kills, 1);
    EXPECT_THAT(wasAlive, testing::ElementsAre(true));
    EXPECT_EQ(byWeapon, 1);
    ASSERT_EQ(target.Pushes.size(), 1u);

    // The dead are pushed again, and nobody hears of it.
    pistol.Attack();
    EXPECT_EQ(target.Kills, 1);
    EXPECT_EQ(target.Pushes.size(), 2u);
    EXPECT_EQ(wasAlive.size(), 1u);

    // Stands at z = 3, in front of the dead target at z = 5, so it takes this shot. It is killed
    // like the other, yet neither event is raised.
    BenchTarget& crate = BenchTarget::Make({0, 0, 3}, HittableKind::Destroyable, 1);
    pistol.Attack();
    EXPECT_EQ(crate.Kills, 1);
    EXPECT_EQ(wasAlive.size(), 1u);
    EXPECT_EQ(byWeapon, 1);
}

TEST_F(WeaponsTest, AnImmutableTargetIgnoresTheHitAndAWallBeforeATargetStopsTheShot) {
    Pistol& pistol = MakeGun<Pistol>(WeaponTypes::Pistol_Default);
    BenchTarget& target = BenchTarget::Make({0, 0, 5});
    target.Immutable = true;
    Recorder<> shots(Gun::OnShoot);
    pistol.Attack();
    EXPECT_EQ(target.Hits, 0);
    EXPECT_EQ(target.Health, 100);

    target.Immutable = false;
    // The wall stands between the muzzle at the origin and the target at z = 5.
    MakeWall({0, 0, 3});
    pistol.Attack();
    EXPECT_EQ(target.Hits, 0);
    // Both attacks count, the ignored one and the one that met the wall.
    EXPECT_EQ(shots.Count(), 2);
}

TEST_F(WeaponsTest, ARayThatMeetsOnlyTriggersHitsNothingButStillCountsAsAShot) {
    Pistol& pistol = MakeGun<Pistol>(WeaponTypes::Pistol_Default);
    BenchTarget& ghost = BenchTarget::Make({0, 0, 5});
    ghost.Collider().SetTrigger(true);
    Recorder<> shots(Gun::OnShoot);
    pistol.Attack();
    EXPECT_EQ(ghost.Hits, 0);
    EXPECT_EQ(shots.Count(), 1);
}

TEST_F(WeaponsTest, EveryPelletOfAShotgunIsAShot) {
    Shotgun& shotgun = MakeGun<Shotgun>(WeaponTypes::Shotgun_SawOff);
    // Set after the gun was built, which works because the gun reads its pellet count when it
    // fires.
    LastSettings().BulletPerShot = 8;
    BenchTarget& target = BenchTarget::Make({0, 0, 4}, HittableKind::NPC, 1000);
    Recorder<> shots(Gun::OnShoot);
    shotgun.Attack();
    EXPECT_EQ(shots.Count(), 8);
    // Only the number of shots is exact. How many pellets land is left open.
    EXPECT_GT(target.Hits, 0);
}

TEST_F(WeaponsTest, ARiflesSpreadGrowsShotByShotAndItsFlashesLeaveTheListWhenTheyGoBack) {
    AutoRifle& rifle = MakeGun<AutoRifle>(WeaponTypes::Rifle_AK47);
    Object& muzzle = rifle.Owner().Require("Muzzle");
    // Gives the rifle a flash the test can count, a bare particle system made on demand.
    rifle.SetMuzzle(muzzle,
                    {"BenchFlash", [](Object& object) -> ParticleSystem& { return object.Add<ParticleSystem>(); }});
    for (int shot = 0; shot < 5; ++shot) {
        rifle.Attack();
        RunFrames();
    }
    EXPECT_EQ(rifle.SpreadCounter(), 5);
    EXPECT_EQ(rifle.ShownFlashes(), 5);

    // After the clearing time the next shot is exact again, and flashes long back in the pool are forgotten.
    RunFor(6);
    rifle.Attack();
    // The counter starts over before it counts this shot; without the clearing it would read 6.
    EXPECT_EQ(rifle.SpreadCounter(), 1);
    EXPECT_EQ(rifle.ShownFlashes(), 1);
    // Putting the rifle away must drop even the flash that was shown a moment ago.
    rifle.Owner().SetActive(false);
    EXPECT_EQ(rifle.ShownFlashes(), 0);
}

TEST_F(WeaponsTest, APressLocksTheShotPanelUntilTheCooldownAndAWeaponPutAwayUnlocksNothing) {
    Pistol& pistol = MakeGun<Pistol>(WeaponTypes::Pistol_Default);
    Recorder<> reloads(Weapon::OnReloadWeapon);
    ShotUIPanel::OnPressShotButtonEvent.Raise();
    RunFor(pistol.Cooldown() + 0.1f);
    EXPECT_EQ(reloads.Count(), 1);

    // The second press starts a cooldown that is cut short by deactivating the pistol. The wait
    // then outlasts it, and the count staying at 1 shows that the pending reload was dropped.
    ShotUIPanel::OnPressShotButtonEvent.Raise();
    pistol.Owner().SetActive(false);
    RunFor(pistol.Cooldown() + 0.1f);
    EXPECT_EQ(reloads.Count(), 1);
}

/// A blade that swings straight through a target in front of it and straight back, in `seconds` each way.
struct BenchSwing {
    MeleeSwingSettings Swing;
    explicit BenchSwing(float seconds) {
        Swing.Type = WeaponTypes::Melee_Bat;
        Swing.TargetPosition = {0, 0, 2};
        Swing.SwingToTargetDuration = seconds;
        Swing.DelayToMoveToStart = 0.05f;
        Swing.SwingToStartDuration = seconds;
        // A range of 1 to 1 takes the chance out of the durations, so the timings below can be
        // worked out exactly.
        Swing.RandomDurationOffset = {1, 1};
        // A straight line from 0 to 1 moves the blade at constant speed.
        Swing.SwingCurve.Keys = {{0, 0}, {1, 1}};
    }
};

TEST_F(WeaponsTest, ABladeHitsATargetEachTimeItGoesInAndAnythingButAHordeZombieOnlyOnceInItsCooldown) {
    // Out and back through the target: two entries, 0.55 s apart for the slow swing, 0.25 s for the fast one.
    struct Case {
        HittableKind Kind;
        float Seconds;
        int Hits;
    };
    // The same two entries count as two hits on an NPC when 0.55 s apart but as one when 0.25 s
    // apart, so the cooldown of a hit lies between the two. A horde zombie takes both at either
    // speed.
    for (const auto& [kind, seconds, hits] :
         {Case{HittableKind::NPC, 0.5f, 2}, Case{HittableKind::NPC, 0.2f, 1}, Case{HittableKind::HordeZombie, 0.5f, 2},
          Case{HittableKind::HordeZombie, 0.2f, 2}}) {
        _settings.push_back(std::make_unique<WeaponSettingsSO>(BenchSettings(WeaponTypes::Melee_Bat)));
        const BenchSwing swing(seconds);
        // Built asleep, as the weapon slot builds it, so that it wakes with its blade in the rest pose.
        Object& hand = Object::Create("Hand");
        hand.SetActive(false);
        Object& blade = hand.AddChild("Blade");
        blade.SetLocalPosition({0, 0, -1});
        Melee& bat = Melee::Build(hand, LastSettings(), swing.Swing, blade, 1);
        hand.SetActive(true);
        // Midway along the blade's path from z = -1 to z = 2. From one entry to the next the slow
        // swing needs 0.25 s to finish, 0.05 s of rest and 0.25 s back, 0.55 s in all.
        BenchTarget& target = BenchTarget::Make({0, 0.5f, 0.5f}, kind, 1000);
        target.Collider().Owner().Get<BoxCollider>()->SetSize({0.6f, 0.6f, 0.3f});
        RunFor(0.5f);
        ShotUIPanel::OnPressShotButtonEvent.Raise();
        // Both ways plus the 0.05 s of rest, with a quarter of a second to spare.
        RunFor(2 * seconds + 0.3f);
        EXPECT_FALSE(bat.IsSwinging());
        EXPECT_EQ(target.Hits, hits) << EnumName(kind) << " in a swing of " << seconds << " s";
        // The press event reaches every living weapon, so a bat left over from this case would
        // swing in the next one too.
        hand.Destroy();
        target.Owner().Destroy();
        RunFor(0.1f);
    }
}

TEST_F(WeaponsTest, ABladeRestingAtTheEndOfItsSwingHitsWhatWalksIntoIt) {
    _settings.push_back(std::make_unique<WeaponSettingsSO>(BenchSettings(WeaponTypes::Melee_Bat)));
    BenchSwing swing(0.1f);
    // A long rest leaves time to move the target into a blade that is standing still.
    swing.Swing.DelayToMoveToStart = 1;
    Object& hand = Object::Create("Hand");
    hand.SetActive(false);
    Object& blade = hand.AddChild("Blade");
    blade.SetLocalPosition({0, 0, -1});
    Melee& bat = Melee::Build(hand, LastSettings(), swing.Swing, blade, 1);
    hand.SetActive(true);
    // Out of the blade's way until it rests, at (0, 0, 2) pointing up.
    BenchTarget& target = BenchTarget::Make({3, 0.5f, 2}, HittableKind::NPC, 1000);
    target.Collider().Owner().Get<BoxCollider>()->SetSize({0.6f, 0.6f, 0.3f});
    RunFor(0.5f);
    ShotUIPanel::OnPressShotButtonEvent.Raise();
    // The way out takes 0.1 s, so the blade has rested for about 0.3 s of its 1 s here.
    RunFor(0.4f);
    ASSERT_TRUE(bat.IsSwinging());
    EXPECT_EQ(target.Hits, 0);
    target.Owner().SetPosition({0, 0.5f, 2});
    RunFor(0.2f);
    EXPECT_EQ(target.Hits, 1) << "met while the blade rests";
    // The whole swing lasts 0.1 + 1 + 0.1 = 1.2 s and is over by now. Drawing the blade back out
    // of the target must not count as another hit.
    RunFor(1);
    EXPECT_FALSE(bat.IsSwinging());
    EXPECT_EQ(target.Hits, 1);
}

TEST_F(WeaponsTest, ABladeTakesTheShorterWayRound) {
    // The plain difference is 340 degrees, more than half a circle, so a full turn is taken off:
    // 340 - 360 = -20.
    EXPECT_FLOAT_EQ(ShortestTurn(10, 350), -20);
    EXPECT_FLOAT_EQ(ShortestTurn(350, 10), 20);
    EXPECT_FLOAT_EQ(ShortestTurn(0, 90), 90);
}

} // namespace
} // namespace sequora
