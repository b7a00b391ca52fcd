/*
 * Sets the giant alone against a standing player and checks its cycle of attacks, the zones they
 * strike, how armour and health share a hit, its death, its info panel and the removal of its
 * ragdoll. The fixture shortens the pauses and places the giant, but leaves StartFight to the
 * tests, since the boss is immutable until then. Blows are observed through the boss's attack
 * signal, which is expected only when the player stands in the struck zone. Hits go through the
 * bone colliders, whose damage factors the tests divide out to get exact amounts.
 */
#include "combat/boss/boss_settings.h"
#include "combat/boss/giant_boss.h"
#include "combat/fight/boss_info_panel.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/settings.h"
#include "player/player_test.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"

using namespace engine;
using namespace sequora;

namespace {

/// The giant 5 m before the player, facing them, with a quick cycle.
class Giant : public PlayerTest {
protected:
    Giant() {
        // The settings are copied, changed and put in place before the giant is built. Equal ends
        // of the idle range take the chance out of its waiting time.
        GiantBossSettingsSO settings = GiantBossSettingsSO::Load();
        settings.IdleDuration = {0.5f, 0.5f};
        settings.PrepareDuration = 0.4f;
        OverrideSettings("combat/giant", settings);
        _giant = Instantiate(Template<GiantBoss>{"Giant", GiantBoss::Build},
                             {.Position = Vec3(0, 0, 5), .Rotation = FromEuler({0, 180, 0})});
        _giant->Initialize(0, "Big Bertha", 1, 300, 150);
    }

    GiantBoss& TheGiant() const { return *_giant; }
    // The object and its collider must both exist, as the results are dereferenced without a test.
    Collider& Bone(std::string_view name) const { return *TheGiant().Owner().Require(name).Get<Collider>(); }

    /// The attack numbers in the order in which they are struck, and how many of their blows landed.
    std::vector<int> Attacks(int count, const Recorder<float>& blows, std::vector<bool>& landed) {
        std::vector<int> order;
        int last = -1;
        // The limit is 2400 frames spent outside attacks; those within an attack are run by the
        // inner loop and are not counted. If it runs out, the list is shorter than asked, so the
        // caller has to check its size.
        for (int frame = 0; frame < 60 * 40 && static_cast<int>(order.size()) < count; ++frame) {
            if (TheGiant().Behaviour() == GiantBossBehaviourStates::Attack && TheGiant().AttackNumber() != last) {
                last = TheGiant().AttackNumber();
                order.push_back(last);
                // The attack is run to its end and the signals before and after are compared: an
                // unchanged count means that the blow missed.
                const int before = blows.Count();
                while (TheGiant().Behaviour() == GiantBossBehaviourStates::Attack) RunFrames();
                landed.push_back(blows.Count() > before);
                continue;
            }
            RunFrames();
        }
        return order;
    }

private:
    Handle<GiantBoss> _giant;
};

TEST_F(Giant, ItStrikesEachAttackInTurnAndHurtsOnlyAPlayerInTheMarkedZone) {
    const Recorder<float> blows(sequora::Boss::OnAttackAnimationSignal);
    EXPECT_TRUE(TheGiant().IsImmutable());
    TheGiant().StartFight();
    std::vector<bool> landed;
    // Five attacks in a row take in all four numbers and the step from 4 back to 1, wherever the
    // cycle begins.
    const std::vector<int> order = Attacks(5, blows, landed);
    ASSERT_EQ(order.size(), 5u);
    for (std::size_t index = 1; index < order.size(); ++index)
        EXPECT_EQ(order[index], order[index - 1] % 4 + 1) << "in turn, wrapping round from 4 to 1";
    // 5 m off, the player stands in the zones that reach ahead, and outside those about its feet.
    const Vec3 player = TheGiant().Owner().InverseTransformPoint(Position());
    int misses = 0;
    for (std::size_t index = 0; index < order.size(); ++index) {
        // Attack numbers start at 1, the list at 0.
        const GiantAttackData& attack = TheGiant().GiantSettings().Attacks[order[index] - 1];
        // The distance from the zone's centre less half its size, so a negative value lies inside.
        // With a centre at z = 3 and a size of 6, a player at 5 gives 2 - 3 = -1. Height is left
        // out of the decision.
        const Vec3 gap = glm::abs(player - attack.ZoneCenter) - attack.ZoneSize / 2.0f;
        const bool isInside = gap.x < 0 && gap.z < 0;
        EXPECT_EQ(landed[index], isInside) << "attack " << order[index];
        misses += isInside ? 0 : 1;
    }
    // If every zone covered the player, the test would not show that a blow can miss.
    EXPECT_GT(misses, 0);
    ASSERT_FALSE(blows.Calls.empty());
    EXPECT_FLOAT_EQ(std::get<0>(blows.Calls[0]), TheGiant().GiantSettings().GetDamage(0));
}

TEST_F(Giant, ArmourTakesAHitFirstAndTheWholeHealthCapOnlyLimitsTheArmourLost) {
    TheGiant().StartFight();
    const Recorder<float, float> reports(BossView::OnUpdateBossHealth);
    const float health = TheGiant().HealthPoints();
    const float armor = TheGiant().ArmorPoints();
    const float head = TheGiant().GiantSettings().BoneDamage.GetDamage("head");
    // The bone's factor multiplies the damage, so dividing by it makes a hit worth exactly the
    // armour plus 60: the armour goes to zero and 60 comes off the health.
    const float damage = (armor + 60) / head;
    ASSERT_FALSE(TheGiant().IsFatalHit(Bone("head"), damage));
    TheGiant().TryToAffectHit(Bone("head"), {0, 0, 1}, damage);
    EXPECT_FLOAT_EQ(TheGiant().ArmorPoints(), 0);
    EXPECT_NEAR(TheGiant().HealthPoints(), health - 60, 0.01f);
    // A hit that goes through armour into health must still be reported once, with the health as a
    // share of its start: 240 left of 300 would be 0.8.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_NEAR(std::get<0>(reports.Calls[0]), (health - 60) / health, 1e-4f);
    // With the armour gone, a hit worth exactly the remaining health already counts as fatal.
    EXPECT_TRUE(TheGiant().IsFatalHit(Bone("head"), TheGiant().HealthPoints() / head));
}

TEST_F(Giant, KilledInTheMiddleOfAnAttackItHidesEveryZoneAndStopsForGood) {
    TheGiant().StartFight();
    const Recorder<float> blows(sequora::Boss::OnAttackAnimationSignal);
    // The kill has to fall in the preparation, when an attack is under way but its blow has not
    // been struck.
    ASSERT_TRUE(RunUntil([&] { return TheGiant().Behaviour() == GiantBossBehaviourStates::Prepare; }, 5));
    int deaths = 0;
    const Subscription counting = sequora::Boss::OnDeath.Subscribe([&](sequora::Boss&) { ++deaths; });
    TheGiant().Kill(true);
    // The second kill must not announce the death again.
    TheGiant().Kill(true);
    EXPECT_EQ(deaths, 1);
    // Idle and preparation take 0.5 and 0.4 s here, so 6 s are ample for a blow that had not been
    // called off to show itself.
    RunFor(6);
    EXPECT_EQ(blows.Count(), 0);
    for (int number = 1; number <= 4; ++number) EXPECT_FALSE(TheGiant().Zone(number).Owner().IsActiveSelf());
    EXPECT_FALSE(TheGiant().IsImmutable()) << "its body still takes hits, as pushes";
}

TEST_F(Giant, ThePanelShowsTheBossAfterItsArrivalLosesTheArmourBarAndHidesBehindAStation) {
    BossInfoPanel& panel = Instantiate(Template<BossInfoPanel>{"BossInfoPanel", BossInfoPanel::Build});
    // Initialised again, because the fixture did so before the panel existed and the panel has yet
    // to learn of the boss.
    TheGiant().Initialize(0, "Big Bertha", 1, 300, 150);
    RunFor(1);
    // The station opens one second into the panel's delay, so the delay runs out while the station
    // is still open. Closing it must then show the panel at once.
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    RunFor(BossInfoPanel::ShowDelay);
    EXPECT_FALSE(panel.IsShownNow()) << "a station was opened in the first seconds";
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    EXPECT_TRUE(panel.IsShownNow());
    TheGiant().StartFight();
    const float head = TheGiant().GiantSettings().BoneDamage.GetDamage("head");
    // Worth the armour and 10 more, so the armour bar goes and the health bar visibly drops in a
    // single hit.
    TheGiant().TryToAffectHit(Bone("head"), {0, 0, 1}, (TheGiant().ArmorPoints() + 10) / head);
    EXPECT_FALSE(panel.IsArmorBarShown());
    EXPECT_LT(panel.HealthFill(), 1);
    TheGiant().Kill(true);
    EXPECT_FALSE(panel.IsShownNow());
}

} // namespace

namespace {

// Taking the ragdoll off, as a body prepared for another use would: the bones stay for the animation, and nothing of
// the ragdoll answers hits, holds the bones together or shows to the scanner any more.
TEST_F(Giant, ItsRagdollCanBeTakenOffForGoodAndItsLegsAreNeverAsked) {
    BossMeshHandler& body = *TheGiant().Owner().Get<BossMeshHandler>();
    const std::size_t bones = body.RagdollSize();
    ASSERT_GE(bones, 14u) << "the trunk, the head and both arms and legs";
    // The reference is used after the ragdoll has gone, so the removal has to disable the collider
    // and not destroy it.
    Collider& head = Bone("head");
    EXPECT_TRUE(body.IsHeadShot(head));
    body.FindRagdoll(TheGiant().Owner().Require("Body"));
    EXPECT_EQ(body.RagdollSize(), bones) << "a second look lists nothing twice";

    body.DeleteRagdoll();
    EXPECT_EQ(body.RagdollSize(), 0u);
    EXPECT_FALSE(head.IsEnabled());
    EXPECT_FALSE(body.IsHeadShot(head));
    EXPECT_FALSE(body.IsRagdollCollider(head));
    EXPECT_EQ(head.Owner().Tag(), "Untagged");
    EXPECT_FALSE(head.Owner().Get<RigidBody>()->IsEnabled());

    const BossAgent& legs = *TheGiant().Owner().Get<BossAgent>();
    EXPECT_FALSE(legs.HasLegs()) << "the giant stands where it arrives";
}

} // namespace
