/*
 * Sets up small physical scenes in code, a door on a hinge, a trigger under the ground, a shaken
 * camera and patches of ground, and checks how each answers to movement over simulated time.
 * Results are read from the piece itself or from recorders on its events. Many of the waits are
 * tuned to cooldowns and fades, so changing one can alter what a later check proves.
 */
#include "engine/core/enum.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "foundation/game_controller.h"
#include "player/movement/camera_shake.h"
#include "player/movement/stucked_teleport.h"
#include "player/movement/surface_handler.h"
#include "player/player_test.h"
#include "player/world/hinge_door.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using namespace engine;

using WorldPieces = PlayerTest;

TEST_F(WorldPieces, AHingedDoorCreaksOnceForTwoHardPushesAndTakesItsClipsInTurn) {
    Object& leaf = Object::Create("Leaf");
    leaf.SetPosition({5, 0, 5});
    leaf.Add<BoxCollider>(Vec3(1, 2, 0.05f), Vec3(0.5f, 1, 0));
    RigidBody& body = leaf.Add<RigidBody>(Motion::Dynamic, 10);
    leaf.Add<HingeJoint>(AngleRange{-100, 100});
    HingeDoor& door = HingeDoor::Build(leaf, {"doors/creak_1", "doors/creak_2", "doors/creak_3"}, {}, {});
    RunFrames();
    // The starting clip is read, not assumed, and the checks count on from it modulo the three
    // clips. If it is 2, the next are 0 and then 1.
    const int first = door.NextCreak();

    // Each push starts from rest, so that the hinge's stops never take the swing.
    const auto push = [&] {
        door.SetOpenState();
        body.SetAngularVelocity({0, 12, 0});
        RunFrames();
    };
    push();
    EXPECT_EQ(door.NextCreak(), (first + 1) % 3);
    // The second push comes about 1 second after the first creak and must be silent. The third
    // comes about 2.5 seconds after that creak and must sound.
    RunFor(1);
    push();
    EXPECT_EQ(door.NextCreak(), (first + 1) % 3) << "too soon after the last";
    RunFor(1.5f);
    push();
    EXPECT_EQ(door.NextCreak(), (first + 2) % 3);

    // As long as the gap that let the third push sound, so the silence below comes from the low
    // speed, 0.5 against 12, and not from the cooldown.
    RunFor(2.5f);
    door.SetOpenState();
    body.SetAngularVelocity({0, 0.5f, 0});
    RunFrames();
    EXPECT_EQ(door.NextCreak(), (first + 2) % 3) << "a gentle push makes no sound";
}

TEST_F(WorldPieces, APlayerWhoFallsOutOfThePostIsNoticedAndTheNearestSafeSpotFound) {
    // Near and Tied are both 2 away from the origin, on opposite sides. Near comes first in the
    // list given to Build, so a tie must keep the earlier entry.
    Object& near = Object::Create("Near");
    near.SetPosition({2, 0, 0});
    Object& tied = Object::Create("Tied");
    tied.SetPosition({-2, 0, 0});
    Object& far = Object::Create("Far");
    far.SetPosition({9, 0, 0});
    StuckedTeleport& teleport = Instantiate(
        Template<StuckedTeleport>{"Teleport", [&](Object& object) -> StuckedTeleport& {
                                      // The box is 2 high and centred at -20, so its top is at
                                      // -19, the height the player is moved to below.
                                      object.Add<BoxCollider>(Vec3(50, 2, 50), Vec3(0, -20, 0)).SetTrigger(true);
                                      return StuckedTeleport::Build(object, {near, tied, far}, {far});
                                  }});
    EXPECT_EQ(teleport.GetClosestPoint({0, 0, 0}), &near) << "the first of two at the same distance";
    // Transport points are a list of their own. Far wins although it is 9 away, because it is the
    // only one in it.
    EXPECT_EQ(teleport.GetClosestTransportPoint({0, 0, 0}), &far);

    Recorder falls(StuckedTeleport::OnPlayerFallsThroughGround);
    Controller().SetPosition({0, -19, 0});
    // Several frames pass inside the trigger, and the fall must still be reported once, not once a
    // frame.
    RunFrames(3);
    EXPECT_EQ(falls.Count(), 1);
}

TEST_F(WorldPieces, ACameraShakeSwellsAndDiesAwayAndThenRestsWhereItStarted) {
    Object& camera = Object::Create("ShakenCamera");
    camera.SetPosition({1, 2, 3});
    CameraShake& shake = Instantiate(Template<CameraShake>{
        "Shake", [&](Object& object) -> CameraShake& { return CameraShake::Build(object, camera, 2); }});
    RunFrames();
    shake.Activate();
    shake.EnableShake(0.7f, 0.1f);
    // Strength changes by 2 a second, the last argument of Build: 0.25 s gives 0.5. Another 0.5 s
    // would make 1.5, but it stops at 1. After DisableShake, 0.6 s is more than the 0.5 s needed
    // to reach 0.
    RunFor(0.25f);
    EXPECT_NEAR(shake.Strength(), 0.5f, 0.05f);
    EXPECT_GT(glm::distance(camera.Position(), Vec3(1, 2, 3)), 0);
    RunFor(0.5f);
    EXPECT_EQ(shake.Strength(), 1);
    shake.DisableShake();
    RunFor(0.6f);
    EXPECT_EQ(shake.Strength(), 0);
    // One more update at zero strength, so that the camera is back in its place before its
    // position is compared.
    RunFrames();
    EXPECT_THAT(camera.Position(), IsNear(Vec3(1, 2, 3), 1e-5f));
}

} // namespace
} // namespace sequora

namespace sequora {
namespace {

TEST_F(WorldPieces, TheGroundUnderfootChoosesTheStepsAndBushesSoftenThem) {
    using namespace engine;
    const auto addSurface = [](SurfaceType type, float z) {
        Object& patch = Object::Create(std::string(EnumName(type)));
        // Triggers are felt without blocking, so the player walks through the patches. Each is 2
        // long in z: the wood covers 2 to 4 and the bushes 5 to 7, with plain ground between and
        // beyond.
        patch.Add<BoxCollider>(Vec3(4, 0.2f, 2), Vec3(0, 0, z)).SetTrigger(true);
        patch.Add<Surface>(type);
    };
    addSurface(SurfaceType::Wood, 3);
    addSurface(SurfaceType::Bushes, 6);
    // The plain ground's steps are for the game scene only.
    GameController::Build(Object::Create("GameController"), {});
    Recorder sounds(SurfaceHandler::OnChangeSurface);
    Recorder bushes(SurfaceHandler::OnChangeBushes);
    RunFor(1.1f);
    ASSERT_EQ(sounds.Count(), 1) << "plain ground, once the feet listen";

    // The three walks are timed to end on the wood, in the bushes and past them. A change in
    // walking speed or patch position needs new times.
    Walk({0, 1}, 0.8f);
    EXPECT_THAT(std::get<0>(sounds.Calls.back()), testing::Contains(AudioClip("steps/wood_1")));
    Walk({0, 1}, 0.7f);
    ASSERT_EQ(bushes.Count(), 1);
    // The event carries true on stepping into bushes and false on leaving them.
    EXPECT_TRUE(std::get<0>(bushes.Calls[0]));
    Walk({0, 1}, 1);
    ASSERT_EQ(bushes.Count(), 2);
    EXPECT_FALSE(std::get<0>(bushes.Calls[1]));
    EXPECT_THAT(std::get<0>(sounds.Calls.back()), testing::Contains(AudioClip("steps/ground_1")))
        << "off every surface, the steps are plain ground's again";
}

} // namespace
} // namespace sequora
