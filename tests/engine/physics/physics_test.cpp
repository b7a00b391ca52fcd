/*
 * Builds small scenes of boxes, balls, joints and figures, and checks ray queries, trigger
 * messages, layer rules, bodies and ragdolls. Ray queries answer at once, while triggers, bodies
 * and joints act only as time runs, so those tests change the scene, run frames and then read.
 * Trigger messages are gathered by a witness behaviour on the object under test, whose diary is
 * emptied at each reading, so every check covers just the time since the last one.
 */
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/add_model.h"
#include "support/world_test.h"

namespace engine {
namespace {

using PhysicsTest = WorldTest;

// Adds a collider but no body, so the box stands still unless a test moves its object or adds a
// RigidBody. The position is the box's centre and the size its full extent: size 1 at z = 3 spans
// 2.5 to 3.5.
BoxCollider& PlaceBox(std::string name, Vec3 position, Vec3 size = Vec3(1), Layer layer = {}) {
    Object& object = World::Current().SceneRoot().AddChild(std::move(name), position);
    object.SetLayer(layer);
    return object.Add<BoxCollider>(size);
}

// Keeps the order of the hits, so comparing the names checks the sorting as well.
std::vector<std::string> NamesOf(const std::vector<RayHit>& hits) {
    std::vector<std::string> names;
    for (const RayHit& hit : hits) names.push_back(hit.Collider->Owner().Name());
    return names;
}

TEST_F(PhysicsTest, RaysTakeTheNearestOrAllInOrderAndSkipWhatTheyStartIn) {
    // The boxes are placed out of order along the ray, so hits listed in order of creation would
    // fail the checks.
    PlaceBox("far", {0, 0, 9});
    PlaceBox("near", {0, 0, 3});
    PlaceBox("middle", {0, 0, 6}, Vec3(1), Layer(4));
    PlaceBox("trigger", {0, 0, 4.5f}).SetTrigger(true);
    PlaceBox("around", {0, 0, 0}, Vec3(2));
    // The direction has length 2 on purpose: the distance must come out as 2.5 m, not as 1.25
    // lengths of the vector.
    const Vec3 origin(0), forward(0, 0, 2);

    const auto nearest = physics::Raycast(origin, forward, 20);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->Collider->Owner().Name(), "near");
    EXPECT_NEAR(nearest->Distance, 2.5f, 1e-3f);
    EXPECT_THAT(nearest->Point, IsNear(Vec3(0, 0, 2.5f), 1e-3f));
    EXPECT_THAT(nearest->Normal, IsNear(Vec3(0, 0, -1), 1e-3f));

    EXPECT_THAT(NamesOf(physics::RaycastAll(origin, forward, 20)), testing::ElementsAre("near", "middle", "far"));
    // The mask leaves out layer 4, which drops "middle", and the last argument lets in the trigger
    // that the calls above pass over.
    EXPECT_THAT(NamesOf(physics::RaycastAll(origin, forward, 20, ~LayerMask::Of(Layer(4)), Triggers::Include)),
                testing::ElementsAre("near", "trigger", "far"));
    // The near face of "far" is at 8.5, just beyond this reach.
    EXPECT_THAT(NamesOf(physics::RaycastAll(origin, forward, 8)), testing::ElementsAre("near", "middle"));
    EXPECT_FALSE(physics::Raycast(origin, Vec3(0), 20));
    EXPECT_FALSE(physics::Raycast(origin, -forward, 20)) << "the box that holds the origin is no hit";
    // The segment starts behind "near" and crosses both "middle" and "far"; the nearer one is
    // returned.
    EXPECT_EQ(physics::Linecast({0, 0, 5}, {0, 0, 12})->Collider->Owner().Name(), "middle");
}

/// Keeps what the triggers told its object, as "enter:other stay:other exit:other".
class TriggerWitness : public Behaviour {
public:
    std::string Read() { return std::exchange(_diary, ""); }
    int Stays() const { return _stays; }

private:
    void OnTriggerEnter(Collider& other) override { _diary += "enter:" + other.Owner().Name() + " "; }
    // Stays come at every fixed step, so they are counted rather than written to the diary.
    // Reading the diary does not reset the count.
    void OnTriggerStay(Collider&) override { ++_stays; }
    void OnTriggerExit(Collider& other) override { _diary += "exit:" + other.Owner().Name() + " "; }

    std::string _diary;
    int _stays = 0;
};

TEST_F(PhysicsTest, TriggersReportEachPairOnceEvenWithNoBodyAndAnotherTrigger) {
    BoxCollider& zone = PlaceBox("zone", {0, 0, 0}, Vec3(2));
    zone.SetTrigger(true);
    TriggerWitness& witness = zone.Owner().Add<TriggerWitness>();
    BoxCollider& wall = PlaceBox("wall", {10, 0, 0});
    BoxCollider& probe = PlaceBox("probe", {20, 0, 0}, Vec3(0.5f));
    probe.SetTrigger(true);
    probe.Owner().Add<RigidBody>(Motion::Kinematic);
    RunFrames(3);
    EXPECT_EQ(witness.Read(), "");

    // Both boxes land inside the zone, which spans -1 to 1, without touching each other. The wall
    // has no body and the probe is itself a trigger, yet each must be reported once.
    wall.Owner().SetPosition({0.5f, 0, 0});
    probe.Owner().SetPosition({-0.5f, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(witness.Read(), "enter:wall enter:probe ");
    EXPECT_GE(witness.Stays(), 2 * 20) << "each pair stays at every fixed step";

    wall.Owner().SetPosition({10, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(witness.Read(), "exit:wall ");
    // The pair is dropped silently while the probe is disabled, so enabling it in the same place
    // counts as a fresh enter.
    probe.SetEnabled(false);
    RunFor(0.1f);
    EXPECT_EQ(witness.Read(), "") << "disabling gives no exit";
    probe.SetEnabled(true);
    RunFor(0.1f);
    EXPECT_EQ(witness.Read(), "enter:probe ");
}

TEST_F(PhysicsTest, StaysReachWhoeverListensOnEitherSideOrItsBodyEvenIfTheyComeLate) {
    BoxCollider& zone = PlaceBox("zone", {0, 0, 0}, Vec3(2));
    zone.SetTrigger(true);
    // The body sits on the cart and the collider on its child, so a message for the wheel's side
    // can also reach behaviours on the object that owns the body.
    Object& cart = World::Current().SceneRoot().AddChild("cart", {0.5f, 0, 0});
    cart.Add<RigidBody>(Motion::Kinematic);
    Object& wheel = cart.AddChild("wheel");
    wheel.Add<BoxCollider>(Vec3(0.5f));
    Object& truck = World::Current().SceneRoot().AddChild("truck", {30, 0, 0});
    truck.Add<RigidBody>(Motion::Kinematic);
    TriggerWitness& onTruck = truck.Add<TriggerWitness>();
    RunFor(0.2f);

    // By now the pair has stayed unheard for a while, and each behaviour on it has run the default hook.
    wheel.SetParent(truck);
    // The wheel keeps its place in the world, inside the zone, although the truck stands at x =
    // 30. The pair goes on unbroken, and only the body that hears of it changes.
    RunFor(0.1f);
    EXPECT_GE(onTruck.Stays(), 4) << "the side's new body listens";
    TriggerWitness& onZone = zone.Owner().Add<TriggerWitness>();
    RunFor(0.1f);
    EXPECT_GE(onZone.Stays(), 4) << "a listener that came late, on the trigger's side";
    onTruck.SetEnabled(false);
    // The count is taken after the truck's witness is disabled: losing one listener must not
    // silence the other side.
    const int heard = onZone.Stays();
    RunFor(0.1f);
    EXPECT_GE(onZone.Stays(), heard + 4);
    EXPECT_EQ(onZone.Read(), "") << "no enter again: it stayed";
    // Becoming the body of a pair that already overlaps brings stays but no enter.
    EXPECT_EQ(onTruck.Read(), "");
}

TEST_F(PhysicsTest, ATriggerFeelsWhatItGrowsOrIsEnabledAround) {
    PlaceBox("crate", {0, 0, 3});
    Object& blast = World::Current().SceneRoot().AddChild("blast");
    SphereCollider& sphere = blast.Add<SphereCollider>(0);
    sphere.SetTrigger(true);
    TriggerWitness& witness = blast.Add<TriggerWitness>();
    RunFrames(3);
    // The radius goes from 0 to 3.5 while nothing moves. The crate's near face is 2.5 m away, so
    // the sphere reaches into it at 3; the step to 3.5 must not report it again.
    for (float radius = 0; radius < 4; radius += 0.5f) {
        sphere.SetRadius(radius);
        RunFrames();
    }
    EXPECT_EQ(witness.Read(), "enter:crate ");

    // Nothing moves here either: switching the object off and on is enough for the crate to be
    // entered anew, and no exit is written.
    blast.SetActive(false);
    RunFrames(3);
    blast.SetActive(true);
    RunFrames(3);
    EXPECT_EQ(witness.Read(), "enter:crate ");
}

TEST_F(PhysicsTest, WhatMovesMeetsTriggersOfAnySizeAcrossTheSquaresOfGround) {
    // A field far wider than the squares that colliders are filed under, and a post astride their edges at negative
    // coordinates, which a walker and a probe reach through different squares.
    BoxCollider& field = PlaceBox("field", {0, 0, 0}, {60, 2, 60});
    field.SetTrigger(true);
    BoxCollider& post = PlaceBox("post", {-8, 0, -4}, Vec3(0.5f));
    post.SetTrigger(true);
    TriggerWitness& fieldWitness = field.Owner().Add<TriggerWitness>();
    TriggerWitness& postWitness = post.Owner().Add<TriggerWitness>();
    BoxCollider& walker = PlaceBox("walker", {100, 0, 100}, Vec3(0.5f));
    BoxCollider& probe = PlaceBox("probe", {-100, 0, 100}, Vec3(0.5f));
    probe.SetTrigger(true);
    probe.Owner().Add<RigidBody>(Motion::Kinematic);
    RunFrames(3);
    // Two triggers that overlap from the start report each other, though neither has a body.
    EXPECT_EQ(fieldWitness.Read(), "enter:post ");
    EXPECT_EQ(postWitness.Read(), "enter:field ");

    // The walker spans -8.55 to -8.05 in x and the post -8.25 to -7.75, so they overlap by just
    // 0.2 m at the post's low corner.
    walker.Owner().SetPosition({-8.3f, 0, -4.3f});
    RunFor(0.1f);
    EXPECT_EQ(fieldWitness.Read(), "enter:walker ");
    EXPECT_EQ(postWitness.Read(), "enter:walker ");
    // The probe meets the opposite corner of the post, from -7.95 on, and stays 0.1 m clear of the
    // walker.
    probe.Owner().SetPosition({-7.7f, 0, -3.7f});
    RunFor(0.1f);
    EXPECT_EQ(fieldWitness.Read(), "enter:probe ");
    EXPECT_EQ(postWitness.Read(), "enter:probe ");
    // Still just inside the field, whose edge is at 30. A long jump within one trigger must give
    // neither an exit nor a second enter, while the post, left behind, reports its exit.
    walker.Owner().SetPosition({29.9f, 0, 29.9f});
    RunFor(0.1f);
    EXPECT_EQ(fieldWitness.Read(), "");
    EXPECT_EQ(postWitness.Read(), "exit:walker ");
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherMeetNeitherInTriggersNorInContacts) {
    const Layer ghosts(5), floors(6);
    // The rule covers this pair of layers only. The ghost drops through the floor, while the ball,
    // on the default layer, comes to rest at the height of its radius.
    physics::SetLayersCollide(ghosts, LayerMask::Of(floors), false);
    PlaceBox("floor", {0, -0.5f, 0}, {20, 1, 20}, floors);
    Object& ghost = World::Current().SceneRoot().AddChild("ghost", {0, 1, 0});
    ghost.SetLayer(ghosts);
    ghost.Add<SphereCollider>(0.25f);
    ghost.Add<RigidBody>(Motion::Dynamic);
    Object& ball = World::Current().SceneRoot().AddChild("ball", {3, 1, 0});
    ball.Add<SphereCollider>(0.25f);
    ball.Add<RigidBody>(Motion::Dynamic);
    RunFor(1.5f);
    EXPECT_LT(ghost.Position().y, -2);
    EXPECT_NEAR(ball.Position().y, 0.25f, 0.03f);
    EXPECT_TRUE(physics::Raycast({0, 5, 0}, -axis::Up, 10, LayerMask::Of(floors))) << "queries go by their mask";
}

TEST_F(PhysicsTest, ADynamicBodyStopsWithTheClockAndAnyDragIsStable) {
    PlaceBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Object*> balls;
    // With a drag of 5000, taking drag times step off the velocity would overshoot, and grow
    // without end, at any step over 0.4 ms. The heavier values guard against that.
    for (const float drag : {0.f, 1.f, 50.f, 5000.f}) {
        Object& ball = World::Current().SceneRoot().AddChild(Format("ball {0}", drag), {drag / 1000, 3, 0});
        ball.Add<SphereCollider>(0.2f);
        RigidBody& body = ball.Add<RigidBody>(Motion::Dynamic);
        body.SetDrag(drag);
        body.SetVelocity({0, 0, 2});
        balls.push_back(&ball);
    }
    RunFor(0.2f);
    // RunFor still passes real time at scale 0, so the balls get half a second in which they could
    // creep. The positions are compared exactly.
    Time::SetScale(0);
    std::vector<Vec3> stopped;
    for (Object* ball : balls) stopped.push_back(ball->Position());
    RunFor(0.5f);
    for (std::size_t index = 0; index < balls.size(); ++index) EXPECT_EQ(balls[index]->Position(), stopped[index]);

    Time::SetScale(1);
    RunFor(5);
    for (Object* ball : balls) {
        const Vec3 position = ball->Position();
        EXPECT_FALSE(glm::any(glm::isnan(position))) << ball->Name();
        EXPECT_GT(position.y, 0.1f) << ball->Name();
        // Without any drag or friction, 2 m/s over the 5.2 s of running time makes 10.4 m, so only
        // a ball that gained speed could pass this mark.
        EXPECT_LT(position.z, 11) << ball->Name();
    }
    EXPECT_LT(balls.back()->Position().y, 3) << "even a heavy drag lets gravity act";
}

TEST_F(PhysicsTest, JointsHoldWhatTheyAreConnectedToAndMayBeReconnected) {
    Object& hook = World::Current().SceneRoot().AddChild("hook", {0, 5, 0});
    // The hook has no body, so the spring holds its partner to a fixed point. The first ball
    // starts on that point; the second is left unconnected and, with no floor in this scene,
    // falls.
    SpringJoint& spring = hook.Add<SpringJoint>();
    Object& first = World::Current().SceneRoot().AddChild("first", {0, 5, 0});
    first.Add<SphereCollider>(0.2f);
    RigidBody& firstBody = first.Add<RigidBody>(Motion::Dynamic, 60);
    Object& second = World::Current().SceneRoot().AddChild("second", {2, 5, 0});
    second.Add<SphereCollider>(0.2f);
    RigidBody& secondBody = second.Add<RigidBody>(Motion::Dynamic, 60);

    spring.SetConnectedBody(&firstBody);
    RunFor(1);
    EXPECT_THAT(first.Position(), IsNear(Vec3(0, 5, 0), 0.3f));
    EXPECT_LT(second.Position().y, 1);

    second.SetPosition({1, 5, 0});
    // The ball has been falling for a second, and moving it does not take that speed away.
    // Clearing it leaves the spring only the 1 m offset to pull in.
    secondBody.SetVelocity({});
    // A joint holds one partner at a time, so connecting the second must release the first.
    spring.SetConnectedBody(&secondBody);
    RunFor(1);
    EXPECT_LT(first.Position().y, 0) << "the first, let go, falls";
    EXPECT_THAT(second.Position(), IsNear(Vec3(0, 5, 0), 0.3f));

    Object& door = World::Current().SceneRoot().AddChild("door", {5, 1, 0});
    // The box is shifted by half its width, which puts the object's origin on the door's edge. The
    // hinge turns about that origin, so the object's position must stay put while the door swings.
    door.Add<BoxCollider>(Vec3(1, 2, 0.1f), Vec3(0.5f, 0, 0));
    RigidBody& doorBody = door.Add<RigidBody>(Motion::Dynamic, 20);
    doorBody.SetUseGravity(false);
    HingeJoint& hinge = door.Add<HingeJoint>(AngleRange{-90, 90});
    // A push strong enough to drive the door to its stop at 90 degrees, where it has to be held.
    doorBody.AddTorqueImpulse({0, 400, 0});
    RunFor(1);
    EXPECT_THAT(door.Position(), IsNear(Vec3(5, 1, 0), 0.05f)) << "a hinge keeps its anchor";
    EXPECT_NEAR(hinge.Angle(), 90, 3);
    // The spring's rest angle is 10, well inside the limits, so the door has to leave the stop and
    // settle there.
    hinge.SetSpring({300, 40}, 10);
    RunFor(4);
    EXPECT_NEAR(hinge.Angle(), 10, 3) << "a sprung door swings back to rest";

    Object& post = World::Current().SceneRoot().AddChild("post", {-5, 1, 0});
    LockedJoint& lock = post.Add<LockedJoint>();
    // Unlike the second ball above, the first keeps the speed of its long fall, so the lock has to
    // stop it as well as hold it.
    first.SetPosition({-5, 1, 0});
    lock.SetConnectedBody(&firstBody);
    RunFor(1);
    EXPECT_THAT(first.Position(), IsNear(Vec3(-5, 1, 0), 0.1f)) << "a lock holds even a falling body";
}

TEST_F(PhysicsTest, BoneCollidersFollowTheAnimationAndARagdollFallsAndRestsEvenUnderHeavyDrag) {
    PlaceBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    // Each pass builds its own figure and walks, drops and freezes it. The trace names the factor
    // in any failure.
    for (const float dragFactor : {1.f, 50.f}) {
        SCOPED_TRACE(dragFactor);
        Object& figure = World::Current().SceneRoot().AddChild("figure");
        AddModel(figure, "people/anna");
        Animator& animator = figure.Add<Animator>("civilian/walk_easy");
        const std::vector<Handle<RigidBody>> bodies = AddRagdoll(figure);
        ASSERT_GE(bodies.size(), 10u);
        // Takes the first body whose object's name begins with "lowerleg"; the check below must
        // stop the test before an end iterator is dereferenced.
        const auto foot = std::ranges::find_if(
            bodies, [](const Handle<RigidBody>& body) { return body->Owner().Name().starts_with("lowerleg"); });
        ASSERT_NE(foot, bodies.end());
        const Handle<Collider> shin = (*foot)->Owner().Get<Collider>();
        std::vector<Vec3> strides;
        // Samples are 0.2 s apart and compared two apart, in two pairs. One pair alone might catch
        // the leg at the same point of its swing and show hardly any movement.
        for (int step = 0; step < 4; ++step) {
            RunFor(0.2f);
            strides.push_back(shin->Bounds().Center());
        }
        EXPECT_GT(Distance(strides[0], strides[2]) + Distance(strides[1], strides[3]), 0.1f) << "the shin walks";

        // The animation stops before the bodies turn dynamic, so that it does not go on posing the
        // bones that physics now moves.
        animator.SetEnabled(false);
        for (const Handle<RigidBody>& body : bodies) {
            body->SetKinematic(false);
            // A corpse's bodies drag by 2 and 1, and the machines that take it in multiply both.
            body->SetDrag(2 * dragFactor);
            body->SetAngularDrag(1 * dragFactor);
        }
        bodies.front()->AddImpulse({0, 0, 60});
        // Noted before the fall, because under the heavy drag the figure only has to end lower
        // than it stood, not flat on the floor.
        const float standing = bodies.front()->Owner().Position().y;
        RunFor(4);
        const Vec3 root = bodies.front()->Owner().Position();
        for (const Handle<RigidBody>& body : bodies) {
            const Vec3 position = body->Owner().Position();
            EXPECT_FALSE(glm::any(glm::isnan(position))) << body->Owner().Name();
            // Measured from the front body, the one that was pushed: a joint that gave way would
            // let a limb drift beyond this reach.
            EXPECT_LT(Distance(position, root), 1.2f) << body->Owner().Name() << " stays on the body";
            EXPECT_GT(position.y, -0.05f) << body->Owner().Name() << " stays above the floor";
            EXPECT_LT(Length(body->Velocity()), 0.3f) << body->Owner().Name() << " comes to rest";
        }
        if (dragFactor == 1)
            EXPECT_LT(root.y, 0.4f) << "it lies down";
        else
            EXPECT_LT(root.y, standing) << "it sinks, slowly";

        // The animator is still off, so nothing may move the bodies now, and the position is
        // compared exactly.
        for (const Handle<RigidBody>& body : bodies) body->SetKinematic(true);
        RunFor(0.5f);
        EXPECT_EQ(bodies.front()->Owner().Position(), root) << "kinematic again, it lies still";
        // The figure is removed and a frame run, so the next pass starts with a clear floor.
        figure.Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace engine
