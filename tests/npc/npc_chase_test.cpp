/*
 * Follows one attacker through a full cycle: it turns on the player, comes within reach, loses the
 * player and catches up again. The fixture builds the scene around the player of PlayerTest, and
 * the test moves that player to open and close the distance. Counters fed by the agent's events
 * show that each change is reported once and not on every frame.
 */
#include "engine/animation/animator.h"
#include "foundation/save/save_data.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/motion/npc_agent.h"
#include "npc/motion/npc_animation_settings.h"
#include "npc/motion/npc_animator.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "npc/queue/queue_system.h"
#include "player/player_test.h"

namespace sequora {
namespace {

/// An infected NPC an arm's length from the player, who has a weapon to fight back with.
class NPCChaseTest : public PlayerTest {
protected:
    NPCChaseTest() {
        engine::Object& point = engine::Object::Create("QueuePoint0");
        point.SetPosition({0, 0, 1.1f});
        _manager = NPCManager::Build(engine::Object::Create("NPCManager"));
        QueueSystem::Build(engine::Object::Create("Queue"), {point});
        // The weapon is opened before the save is published, so the scene starts with a player who
        // can be attacked.
        Data().Tools.OpenTool(ToolTypes::Weapon);
        PublishSave();
        RunFrames();
    }

    NPC& Attacker() const { return *_manager->LiveNPCs().front(); }

private:
    engine::Handle<NPCManager> _manager;
};

TEST_F(NPCChaseTest, TheAttackerStrikesWithinReachAndChasesAgainOncePerBreakAway) {
    NPC& npc = Attacker();
    ASSERT_TRUE(npc.IsInfected());
    int ready = 0;
    int broken = 0;
    const engine::Subscription readiness = npc.Agent().OnReadyToAttack.Subscribe([&] { ++ready; });
    const engine::Subscription breaks = npc.Agent().OnBreakAttackDistance.Subscribe([&] { ++broken; });
    int attacks = 0;
    const engine::Subscription attack = NPC::OnStartAttackPlayer.Subscribe([&](NPC&) { ++attacks; });

    // Until the player has been shown how to fight back, every infected NPC turns.
    npc.SetLocation(ZoneTypes::Camp, 0);
    npc.TryToAttackPlayer(ZoneTypes::Camp);
    ASSERT_EQ(attacks, 1);
    EXPECT_TRUE(npc.IsZombie()) << "an attacker shows what it is";
    EXPECT_TRUE(npc.Agent().IsAttackPlayer());
    RunFor(0.3f);
    EXPECT_EQ(ready, 1);
    const NPCAnimationSettingsSO& animation = NPCAnimationSettingsSO::Load();
    const int state = npc.MeshHandler().Animator().GetInteger("AnimState");
    EXPECT_GE(state, static_cast<int>(animation.AttackNumbers.x));
    // The attack animation is one of a range of state numbers, so the test checks the bounds and
    // not a single value.
    EXPECT_LE(state, static_cast<int>(animation.AttackNumbers.y));
    EXPECT_FALSE(npc.Animator().IsNeckTurned()) << "the neck stays with the body once it attacks";

    // Six metres back is out of reach. The full second that follows gives a repeated event time to
    // show itself.
    Player().Owner().SetPosition({0, 0, -6});
    RunFor(1);
    EXPECT_EQ(broken, 1) << "once per break-away";
    EXPECT_EQ(ready, 1);
    // The player is put 0.8 from wherever the chase has brought the NPC, so the next strike does
    // not depend on its walking speed.
    Player().Owner().SetPosition(npc.Owner().Position() + engine::Vec3{0, 0, -0.8f});
    RunFor(0.5f);
    EXPECT_EQ(ready, 2) << "it strikes again when it catches up";
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(npc.IsMoving()) << "an attacker counts as walking, so the bed waits";
}

} // namespace
} // namespace sequora
