/*
 * Walks the player into a door's trigger and out on the far side, checking the door's state and
 * the angle of its leaf. The leaf is a separate object that the door turns, so the tests watch it
 * through its own handle.
 */
#include "player/player_test.h"
#include "player/world/door.h"

namespace sequora {
namespace {

using namespace engine;

class Doors : public PlayerTest {
protected:
    Doors() {
        Object& leaf = Object::Create("Leaf");
        door = Instantiate(
            Template<Door>{"Door",
                           [&](Object& object) -> Door& {
                               // With the door at z = 4 the trigger reaches from z = 3 to z = 5.
                               object.Add<BoxCollider>(Vec3(2, 2.2f, 2), Vec3(0, 1.1f, 0)).SetTrigger(true);
                               return Door::Build(object, {{.RotateTransform = leaf, .OpenAngleY = 90}}, {});
                           }},
            {.Position = Vec3(0, 0, 4)});
        leafHandle = leaf;
    }

    Handle<Door> door;
    Handle<Object> leafHandle;
};

TEST_F(Doors, TheDoorOpensForThePlayerAndShutsBehindThem) {
    Walk({0, 1}, 0.8f);
    EXPECT_TRUE(door->IsOpen());
    RunFor(0.4f);
    // DeltaAngle takes the short way round, so a leaf reported at 359.8 degrees counts as -0.2
    // from shut.
    EXPECT_NEAR(DeltaAngle(0, leafHandle->LocalEuler().y), 90, 0.5f);
    Walk({0, 1}, 1);
    EXPECT_FALSE(door->IsOpen());
    RunFor(0.4f);
    EXPECT_NEAR(DeltaAngle(0, leafHandle->LocalEuler().y), 0, 0.5f);
}

TEST_F(Doors, ADoorWhoseAccessIsWithdrawnWhileThePlayerIsInsideStillShuts) {
    Walk({0, 1}, 0.8f);
    ASSERT_TRUE(door->HasPlayer());
    // Withdrawn access must not stop the door from noticing that the player leaves, or it would
    // stand open.
    door->ChangePlayerAccess(false);
    Walk({0, 1}, 1);
    EXPECT_FALSE(door->HasPlayer());
    EXPECT_FALSE(door->IsOpen());

    Walk({0, -1}, 1);
    EXPECT_FALSE(door->IsOpen()) << "and then stays shut to the player";
}

} // namespace
} // namespace sequora
