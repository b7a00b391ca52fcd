/*
 * Checks the layer collision rules by walking a character motor into a box and measuring how far
 * it gets. The fixture applies the rules and lays a floor; a test picks the two layers and
 * compares the distance reached.
 */
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/layers.h"
#include "support/world_test.h"

namespace sequora {
namespace {

using namespace engine;

/// A walker on a floor, with something lying across its way 1 m ahead.
class LayerCollisions : public WorldTest {
protected:
    LayerCollisions() {
        SetLayerCollisions();
        Object& floor = Object::Create("Floor");
        // The box is 1 high, so its top lies at height 0.
        floor.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>(Vec3(20, 1, 20));
    }

    /// Where the walker's feet are after two seconds of walking forward.
    float WalkThrough(Layers walker, Layers lying, Motion motion) {
        Object& thing = Object::Create("Lying");
        // Half the height of 0.6 puts the box on the floor; it spans z from 0.8 to 1.2.
        thing.SetPosition({0, 0.3f, 1});
        thing.SetLayer(lying);
        thing.Add<BoxCollider>(Vec3(2, 0.6f, 0.4f));
        thing.Add<RigidBody>(motion, 70);
        Object& body = Object::Create("Walker");
        body.SetLayer(walker);
        CharacterMotor& motor = body.Add<CharacterMotor>();
        for (int frame = 0; frame < 120; ++frame) {
            // Unhindered, 120 steps of 1/60 s at 1.5 m/s cover 3 m, which is why 2.5 means through
            // and below 1 means stopped.
            motor.Move({0, 0, 1.5f}, 1 / 60.0f);
            RunFrames();
        }
        return motor.Position().z;
    }
};

TEST_F(LayerCollisions, ThePlayerWalksThroughABodyLyingInTheWay) {
    EXPECT_GT(WalkThrough(Layers::Player, Layers::Body, Motion::Kinematic), 2.5f);
}

TEST_F(LayerCollisions, AWallStillStopsThePlayer) {
    EXPECT_LT(WalkThrough(Layers::Player, Layers::Default, Motion::Kinematic), 1);
}

} // namespace
} // namespace sequora
