/*
 * Drives a ragdoll grabber through whole carries and checks what it leaves behind. The fixture
 * hangs a spring joint on the player's eye, and each test spawns an NPC, looks down at it and
 * raises the grab and release events directly instead of touching the button. A Carries object has
 * to exist before the event is raised, since it only counts what is announced while it listens.
 * The joint's connected body is the common sign of state: null means that the hands are empty.
 * Between them the tests end a carry by release, by teleport, by distance and by the body's
 * removal.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/npc.h"
#include "player/carrying/carrying_settings.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/interaction/interaction_handler.h"
#include "player/player_test.h"
#include "player/vision/vision.h"
#include "ui/pause/pause_ui.h"

#include <glm/geometric.hpp>

namespace sequora {
namespace {

using namespace engine;

/// Which NPCs the two events named, in order.
struct Carries {
    // The pointers are compared and not followed, so an NPC that has gone back to the pool can
    // stay in these lists.
    std::vector<NPC*> Grabbed;
    std::vector<NPC*> Dropped;
    // Both subscriptions follow the vectors, so the lists exist before a callback can fill them
    // and are destroyed after the subscriptions. The callbacks capture this object's address: a
    // copy of a Carries would not collect anything itself.
    Subscription OnGrab =
        RagdollGrabber::OnSuccessfulGrabRagdoll.Subscribe([this](NPC& npc) { Grabbed.push_back(&npc); });
    Subscription OnDrop =
        RagdollGrabber::OnSuccessfulUngrabRagdoll.Subscribe([this](NPC& npc) { Dropped.push_back(&npc); });
};

/// The player with their hands free, and a person lying or standing a metre ahead.
class Carrying : public PlayerTest {
protected:
    // The carry point is a child of the eye, so the held body follows the view as well as the
    // walk. The grabber sits on an object of its own and is handed the joint.
    Carrying() {
        Object& carryPoint = Eye().AddChild("CarryPoint", CarryingSettings::Load().CarryPoint);
        _grabber = RagdollGrabber::Build(Object::Create("Grabber"), Player().Vision(), carryPoint.Add<SpringJoint>(),
                                         CarryingSettings::Load());
        _joint = *carryPoint.Get<SpringJoint>();
        RunFrames();
    }

    // The order matters: the NPC gets its mesh, stands for a moment, and is killed before the long
    // wait, so a dead one has 1.5 s to fall before the view turns down to it. The last half second
    // lets the player's vision find the body.
    NPC& AddNPC(bool isDead) {
        NPC& npc = Pool::Spawn(Template<NPC>{"NPC", NPC::Build},
                               Placement{.Position = Vec3{0, 0, 1.2f}, .Rotation = FromEuler({0, 180, 0})});
        npc.Create(NPCMeshListSettingsSO::Load().MeshConfigs.front());
        RunFor(0.2f);
        if (isDead) npc.Kill(true);
        RunFor(1.5f);
        // Down at the body, standing or on the floor.
        Swipe({0, isDead ? -160.0f : -40.0f}, 8);
        RunFor(0.5f);
        return npc;
    }
    /// Of the skeleton, which leaves the body's object while it is carried.
    static std::vector<float> Drags(Object& root) {
        // Two entries for each bone, linear drag first and angular drag second, so index 0 is the
        // first bone's linear drag.
        std::vector<float> drags;
        for (const Handle<RigidBody>& bone : root.GetAllInChildren<RigidBody>()) {
            drags.push_back(bone->Drag());
            drags.push_back(bone->AngularDrag());
        }
        return drags;
    }
    /// The carried part's distance from the point that holds it.
    float Slack() const {
        // Needs a connected body: with empty hands there is nothing to follow here, so call it
        // only during a carry.
        return glm::distance(_joint->ConnectedBody()->Owner().Position(), _joint->Owner().Position());
    }

    Handle<RagdollGrabber> _grabber;
    Handle<SpringJoint> _joint;
};

TEST_F(Carrying, ABodyIsCarriedWherethePlayerWalksAndFallsOnceWhenLetGo) {
    NPC& npc = AddNPC(true);
    ASSERT_EQ(Player().Interaction().CurrentType(), InteractionTypes::Grab);
    Object& root = npc.MeshHandler().Root();
    const std::vector<float> before = Drags(root);
    ASSERT_FALSE(before.empty());
    Object* body = root.Parent();
    Carries carries;

    // No frame runs between the raise and the checks below, so the grab has to take effect inside
    // the event itself.
    InteractionHandler::OnTryToGrab.Raise();
    ASSERT_EQ(carries.Grabbed, std::vector<NPC*>{&npc});
    EXPECT_EQ(Player().Interaction().CurrentType(), InteractionTypes::Ungrab);
    // A grab multiplies the drag, so taking it twice without restoring it would compound. That is
    // why the values from before the grab are compared again at the end.
    EXPECT_EQ(Drags(root)[0], before[0] * CarryingSettings::Load().GrabbedBodyDrag);
    EXPECT_NE(root.Parent(), body) << "the skeleton hangs free of the body's object";
    InteractionHandler::OnTryToGrab.Raise();
    EXPECT_EQ(carries.Grabbed.size(), 1u) << "one body at a time";

    // Up from the floor, to look ahead.
    Swipe({0, 160}, 8);
    RunFor(1);
    EXPECT_LT(Slack(), 0.35f) << "lifted to the hands";
    Walk({0, 1}, 1.5f);
    // The body trails while the player walks. It gets 0.6 s to catch up, and the limit is still
    // looser than at rest, 0.5 against 0.35.
    RunFor(0.6f);
    const Vec3 point = _joint->Owner().Position();
    EXPECT_GT(point.z, 2.5f) << "the player has walked on";
    EXPECT_LT(Slack(), 0.5f) << "and the body came along";
    // The skeleton no longer hangs under the NPC's object, so the object does not follow by
    // parentage and its position is checked separately.
    EXPECT_NEAR(npc.Owner().Position().x, point.x, 0.6f);
    EXPECT_NEAR(npc.Owner().Position().z, point.z, 0.6f);

    // Taken now because the joint forgets the body on release, while its fall is measured after
    // that.
    Object& held = _joint->ConnectedBody()->Owner();
    const float heldAt = held.Position().y;
    EXPECT_GT(heldAt, 0.8f);
    // The second request arrives while the first is still fading and must neither add a drop nor
    // start the release over.
    InteractionHandler::OnTryToUngrab.Raise();
    InteractionHandler::OnTryToUngrab.Raise();
    EXPECT_TRUE(_grabber->IsReleasing());
    EXPECT_TRUE(carries.Dropped.empty()) << "the hold fades first";
    InteractionHandler::OnTryToGrab.Raise();
    RunFor(CarryingSettings::Load().ReleaseTime + 0.05f);
    EXPECT_EQ(carries.Dropped, std::vector<NPC*>{&npc});
    EXPECT_EQ(carries.Grabbed.size(), 1u) << "no grab while letting go";
    EXPECT_EQ(_joint->ConnectedBody(), nullptr);
    // Letting go weakens the spring step by step. If it stayed weak, the next body would hang
    // lower or not lift at all.
    EXPECT_EQ(_joint->Spring().Spring, CarryingSettings::Load().Spring) << "the hold is whole for the next body";
    EXPECT_EQ(root.Parent(), body);
    const std::vector<float> after = Drags(root);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t index = 0; index < after.size(); ++index) EXPECT_NEAR(after[index], before[index], 1e-4f);

    RunFor(1.5f);
    EXPECT_LT(held.Position().y, 0.4f) << "it falls from the hands";
    EXPECT_NE(Player().Interaction().CurrentType(), InteractionTypes::Ungrab);
    // With nothing in hand a release request must stay silent, so the count remains at one.
    InteractionHandler::OnTryToUngrab.Raise();
    RunFor(0.5f);
    EXPECT_EQ(carries.Dropped.size(), 1u);
}

TEST_F(Carrying, TheLivingCannotBeTaken) {
    AddNPC(false);
    // Shows that the refusal below comes from the NPC being alive and not from the player looking
    // past it.
    ASSERT_TRUE(Player().Vision().GetNPCCapsuleObject()) << "the body is looked at";
    Carries carries;
    InteractionHandler::OnTryToGrab.Raise();
    EXPECT_TRUE(carries.Grabbed.empty());
    EXPECT_EQ(_joint->ConnectedBody(), nullptr);
    EXPECT_FALSE(_grabber->IsCarrying());
}

TEST_F(Carrying, TheStuckTeleportDropsTheBody) {
    NPC& npc = AddNPC(true);
    Carries carries;
    InteractionHandler::OnTryToGrab.Raise();
    ASSERT_EQ(carries.Grabbed.size(), 1u);
    // No release is requested here: the stuck event has to end the carry without one.
    PauseUI::OnPlayerStuck.Raise();
    RunFor(0.5f);
    EXPECT_EQ(carries.Dropped, std::vector<NPC*>{&npc});
    EXPECT_FALSE(_grabber->IsCarrying());
}

TEST_F(Carrying, ABodyCaughtOnAWallSlipsFromTheHandsAsThePlayerWalksOn) {
    NPC& npc = AddNPC(true);
    Carries carries;
    InteractionHandler::OnTryToGrab.Raise();
    Swipe({0, 160}, 8);
    RunFor(1);
    ASSERT_LT(Slack(), 0.35f);
    const Object& held = _joint->ConnectedBody()->Owner();
    // A wall on the body's left that the player passes behind: stepping left draws the body against it.
    Object::Create("Wall").Add<BoxCollider>(Vec3(0.4f, 3, 2.4f), Vec3(-0.65f, 1.5f, Position().z + 1.9f));
    // The wall spans x from -0.85 to -0.45 and starts 0.7 m ahead of the player, so the player can
    // step left behind it while the body in front is stopped.
    const CarryingSettings& settings = CarryingSettings::Load();
    Walk({-1, 0}, 1.5f);
    EXPECT_TRUE(_grabber->IsCarrying()) << "a body that lags a few metres is still carried";
    Walk({-1, 0}, 5);
    // The body must stay out of reach for SlipTime before the hold gives way, and the hold then
    // takes ReleaseTime to fade.
    RunFor(settings.SlipTime + settings.ReleaseTime);
    // Together with the next check this proves the gap: a player beyond -(SlipDistance + 1) and a
    // body right of -0.5 are more than SlipDistance + 0.5 apart.
    EXPECT_LT(Position().x, -settings.SlipDistance - 1) << "the player walked on";
    EXPECT_GT(held.Position().x, -0.5f) << "the body stayed behind the wall";
    EXPECT_EQ(carries.Dropped, std::vector<NPC*>{&npc});
    EXPECT_FALSE(_grabber->IsCarrying());
    EXPECT_EQ(_joint->ConnectedBody(), nullptr);
    EXPECT_NE(Player().Interaction().CurrentType(), InteractionTypes::Ungrab);
}

TEST_F(Carrying, ABodyThatLeavesTheWorldWhileCarriedEndsTheCarryAndTakesItsSkeleton) {
    NPC& npc = AddNPC(true);
    Carries carries;
    // A handle and not a reference, because the test ends by asking whether the skeleton still
    // exists.
    const Handle<Object> root = npc.MeshHandler().Root();
    InteractionHandler::OnTryToGrab.Raise();
    ASSERT_EQ(carries.Grabbed.size(), 1u);
    RunFor(0.5f);
    // As a mechanism or the night hands a corpse back.
    npc.Remove();
    Pool::Release(npc.Owner());
    // The carry gets three frames to end here, with no wait for ReleaseTime.
    RunFrames(3);
    EXPECT_EQ(carries.Dropped, std::vector<NPC*>{&npc});
    EXPECT_FALSE(_grabber->IsCarrying());
    EXPECT_EQ(_joint->ConnectedBody(), nullptr);
    EXPECT_FALSE(root) << "nothing of the body is left hanging";
    EXPECT_NE(Player().Interaction().CurrentType(), InteractionTypes::Ungrab);
    // Leaves time for a late release to show itself: the drop must not be announced a second time.
    RunFor(0.6f);
    EXPECT_EQ(carries.Dropped.size(), 1u);
}

} // namespace
} // namespace sequora
