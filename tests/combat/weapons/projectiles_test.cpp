/*
 * Shoots arrows from the origin along +Z at walls and bench targets and checks where each flight
 * ends: back in the pool, stuck in what it met, or still on its way. Launch takes an arrow from
 * the pool and activates it with bench settings of 10 damage; the test then steps time and reads
 * the arrow and the target's counters. Targets and walls are placed before the launch, at growing
 * z, in the order the arrow is to meet them.
 */
#include "combat/weapons/arrow.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "weapon_bench.h"

namespace sequora {
namespace {

using namespace engine;

class ProjectilesTest : public SaveTest {
protected:
    ProjectilesTest() : _settings(BenchSettings(WeaponTypes::Bow_Bow)) { _launcher = Object::Create("Bow"); }

    /// An arrow from the origin along +Z.
    Arrow& Launch() {
        // Spawning merely fetches the arrow; Activate gives it its settings, launcher, start and
        // direction, so it must follow before time is stepped.
        Arrow& arrow = Pool::Spawn(_arrow);
        arrow.Activate(_settings, *_launcher, 0, {0, 0, 1});
        return arrow;
    }

    WeaponSettingsSO _settings;
    Handle<Object> _launcher;
    Template<Arrow> _arrow{"BenchArrow", [](Object& object) -> Arrow& {
                               return Arrow::Build(object, "props/weapons/arrow", "weapons/arrow_flesh");
                           }};
};

TEST_F(ProjectilesTest, AnArrowThatMeetsNothingEndsItsFlightAndGoesBackToThePool) {
    Arrow& arrow = Launch();
    RunFor(1);
    EXPECT_GT(arrow.Owner().Position().z, 20);
    EXPECT_NEAR(arrow.Owner().Position().x, 0, 1e-4f);
    // Thirteen seconds in all, enough for a flight that meets nothing to run out.
    RunFor(12);
    EXPECT_FALSE(arrow.IsActive());
    EXPECT_TRUE(Pool::IsReleased(arrow.Owner()));
}

TEST_F(ProjectilesTest, AnArrowStopsInAWallAndStaysThereAWhile) {
    MakeWall({0, 0, 8});
    Arrow& arrow = Launch();
    RunFor(1);
    EXPECT_FALSE(arrow.IsActive());
    // The wall is 0.2 thick around z = 8; the margin up to 9.5 allows for how the arrow lies once
    // stuck.
    EXPECT_LT(arrow.Owner().Position().z, 9.5f);
    EXPECT_FALSE(Pool::IsReleased(arrow.Owner()));
}

TEST_F(ProjectilesTest, AHordeZombieIsHurtOnceAFlightAndTheArrowFliesOnToTheNext) {
    BenchTarget& first = BenchTarget::Make({0, 0, 5}, HittableKind::HordeZombie, 100);
    BenchTarget& second = BenchTarget::Make({0, 0, 9}, HittableKind::HordeZombie, 100);
    Arrow& arrow = Launch();
    RunFor(1.5f);
    EXPECT_EQ(first.Hits, 1);
    EXPECT_EQ(second.Hits, 1);
    // One hit of 10 from 100: passing through the box over several frames must not hurt it again.
    EXPECT_FLOAT_EQ(first.Health, 90);
    EXPECT_TRUE(arrow.IsActive());
}

TEST_F(ProjectilesTest, ANonFatalHitOnAnNPCLeavesTheArrowStuckInIt) {
    BenchTarget& npc = BenchTarget::Make({0, 0, 5}, HittableKind::NPC, 100);
    Arrow& arrow = Launch();
    RunFor(1);
    EXPECT_EQ(npc.Hits, 1);
    EXPECT_FALSE(arrow.IsActive());
    EXPECT_TRUE(arrow.Owner().IsWithin(npc.Owner()));
    EXPECT_EQ(npc.Projectiles.size(), 1u);
}

TEST_F(ProjectilesTest, AnArrowThatMeetsACorpseStopsInItAndPushesItNoFurther) {
    // With no health the target is dead from the start, before anything has hit it.
    BenchTarget& corpse = BenchTarget::Make({0, 0, 5}, HittableKind::NPC, 0);
    Arrow& arrow = Launch();
    RunFor(0.5f);
    EXPECT_FALSE(arrow.IsActive());
    // The impact itself may push the corpse. The count is taken after it, so a push repeated on
    // later frames would show.
    const int pushes = static_cast<int>(corpse.Pushes.size());
    RunFor(1);
    EXPECT_EQ(static_cast<int>(corpse.Pushes.size()), pushes);
    EXPECT_EQ(corpse.Kills, 0);
}

TEST_F(ProjectilesTest, AnArrowKillAnnouncesTheTargetAndAnImmutableOneFeelsNothing) {
    int kills = 0;
    const Subscription watch = Projectile::OnKillHittable.Subscribe([&kills](IHittable&) { ++kills; });
    BenchTarget& guarded = BenchTarget::Make({0, 0, 4}, HittableKind::NPC, 5);
    guarded.Immutable = true;
    BenchTarget& crate = BenchTarget::Make({0, 0, 8}, HittableKind::Destroyable, 5);
    BenchTarget& boss = BenchTarget::Make({0, 0, 12}, HittableKind::Boss, 5);
    Arrow& arrow = Launch();
    RunFor(1.5f);
    // Its 5 health is less than the arrow's 10 damage, so nothing but the immunity keeps it alive.
    EXPECT_EQ(guarded.Kills + guarded.Hits, 0);
    EXPECT_EQ(crate.Kills, 1);
    EXPECT_EQ(boss.Kills, 1);
    // The crate is destroyed as well, but a destroyable is not announced; the one event is the
    // boss's.
    EXPECT_EQ(kills, 1);
    // An arrow that kills a boss stays in its body, still.
    EXPECT_FALSE(arrow.IsActive());
    EXPECT_TRUE(arrow.Owner().IsWithin(boss.Owner()));
}

/// A body of one bone on the bench: the arrow that kills it drags it by the bone.
TEST_F(ProjectilesTest, AKillingArrowDragsTheBodyToTheWallAndLetsGoWhenItIsPickedUp) {
    BenchTarget& npc = BenchTarget::Make({0, 1, 4}, HittableKind::NPC, 5);
    // A dynamic body is added so that the kill leaves something the arrow can drag.
    npc.Owner().Add<RigidBody>(Motion::Dynamic, 60);
    MakeWall({0, 0, 12});
    Arrow& arrow = Launch();
    RunFor(0.4f);
    EXPECT_TRUE(arrow.HasAttachedBody());
    EXPECT_EQ(npc.Projectiles.size(), 1u);
    // A body slows the arrow that carries it.
    RunFor(2);
    EXPECT_FALSE(arrow.IsActive());
    // It stood at z = 4, so it was carried more than 2 towards the wall.
    EXPECT_GT(npc.Owner().Position().z, 6);

    arrow.StickToBone();
    // The arrow gives up the drag but stays a child of the body, and so moves with it.
    EXPECT_FALSE(arrow.HasAttachedBody());
    EXPECT_TRUE(arrow.Owner().IsWithin(npc.Owner()));
    // The body leaves the world: the arrow goes back to the pool with it gone.
    arrow.Release();
    EXPECT_TRUE(Pool::IsReleased(arrow.Owner()));
}

} // namespace
} // namespace sequora
