/*
 * Plays one call from the queue to the check point in the real level and follows the first two
 * people in line. The fixture builds the manager and the queue, then publishes a save and runs
 * frames, after which three people are waiting. Raising OnCallToCheckZone starts the walk, and the
 * arrival event, positions and animation state show how it went.
 */
#include "engine/animation/animator.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "npc/queue/queue_system.h"
#include "scenes/level.h"
#include "support/save_test.h"
#include "zones/checkpoint/check_zone.h"

namespace sequora {
namespace {

/// The real post: its navigation mesh, its queue points and its check point.
class NPCWalkTest : public SaveTest {
protected:
    NPCWalkTest() {
        _manager = NPCManager::Build(engine::Object::Create("NPCManager"));
        _queue = QueueSystem::Build(engine::Object::Create("Queue"), _level.Anchors("QueuePoint"));
        PublishSave();
        RunFrames();
    }

    engine::Object& Anchor(std::string_view name) const { return _level.Anchor(name); }
    QueueSystem& Queue() const { return *_queue; }

private:
    // Declared first because the constructor body asks it for the queue points; it is also
    // destroyed after the two handles.
    Level _level{engine::Object::Create("Game")};
    engine::Handle<NPCManager> _manager;
    engine::Handle<QueueSystem> _queue;
};

TEST_F(NPCWalkTest, TheOneCalledWalksThroughTheGateToTheCheckPointAndTheLineMovesUp) {
    ASSERT_EQ(Queue().Waiting().size(), 3u);
    // Both handles are taken before the call, since the line moves up once the first person
    // leaves.
    const engine::Handle<NPC> first = Queue().Waiting()[0];
    const engine::Handle<NPC> second = Queue().Waiting()[1];
    bool hasArrived = false;
    const engine::Subscription arrivals =
        NPC::OnReachDestinationEvent.Subscribe([&](NPC& npc, NPCNavigationTarget target) {
            // The flag is accumulated with |= so that a later arrival by someone else, such as the
            // second person at the queue point, does not clear it.
            hasArrived |= &npc == first.Get() && target == NPCNavigationTarget::CheckZone;
        });

    engine::Object& checkPoint = Anchor("CheckPoint");
    CheckZone::OnCallToCheckZone.Raise(checkPoint);
    RunFor(1);
    EXPECT_TRUE(first->IsMoving());
    // AnimState values from 31 up count as walking here and lower ones as standing.
    const int walk = first->MeshHandler().Animator().GetInteger("AnimState");
    EXPECT_GE(walk, 31) << "it walks as it goes";
    EXPECT_GT(glm::distance(first->Owner().Position(), Anchor("QueuePoint0").Position()), 0.5f);

    ASSERT_TRUE(RunUntil([&] { return hasArrived; }, 20)) << "the check point is out of reach";
    EXPECT_LT(glm::distance(first->Owner().Position(), checkPoint.Position()), 1.0f);
    // Arrival is reported on reaching the place; this leaves time for the turn that follows.
    RunFor(0.6f);
    // It turns to face the way the point does: towards the player's side of the table.
    EXPECT_NEAR(first->Owner().Euler().y, checkPoint.Euler().y, 5.0f);
    EXPECT_LT(first->MeshHandler().Animator().GetInteger("AnimState"), 31) << "and stands";

    EXPECT_TRUE(RunUntil([&] { return !second->IsMoving(); }, 10));
    EXPECT_LT(glm::distance(second->Owner().Position(), Anchor("QueuePoint0").Position()), 1.0f);
}

} // namespace
} // namespace sequora
