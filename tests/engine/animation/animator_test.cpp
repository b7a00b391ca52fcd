/*
 * Steps an animator through small baked clips and a JSON state machine, then compares the nodes it
 * moves with values worked out by hand. The fixture bakes the clips, resolves the controller
 * against them and adds the animator to a body with an arm and a leg. Tests set parameters and
 * move time either by Advance, for exact steps, or by running frames, which also brings in time
 * scale and camera distance.
 */
#include "bake/motion/clip_baker.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/json.h"
#include "support/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Each clip lasts one second and uses round figures, so a blend can be checked in the head: spin
// turns 360 degrees a second and ticks at 0 and 0.5.
constexpr auto Clips = R"(
clip low 1 loop
  0 Arm.move 0 1 0
clip high 1 loop
  0 Arm.move 0 3 0, Leg.move 0 3 0, Smile.shape 80
clip slide 1
  0 Arm.move 0
  1 Linear Arm.move 1
  event Begin 0
  event End 1
clip spin 1 loop
  0 Arm.turn 0
  1 Linear Arm.turn 0 360 0
  event Tick 0 .5
clip nod 1 loop
  0 Arm.turn 40, Arm.scale 2
)";

// The first layer holds the states that requests choose from. The other two begin at weight 0, so
// they change nothing until a test raises them.
constexpr auto Machine = R"({
  "Triggers": ["Go"], "Ints": {"State": 0}, "Bools": {"Spin": false}, "Floats": {"Rate": 1}, "FullRateDistance": 10,
  "Layers": [
    {"States": [
      {"Name": "Low", "Clip": "low", "Fade": 0, "Transitions": [{"To": "Spin", "When": "Spin"}]},
      {"Name": "High", "Clip": "high", "When": "Go, State == 1", "Fade": 1},
      {"Name": "Slide", "Clip": "slide", "When": "Go, State == 2", "Next": "Low", "Fade": 0, "SpeedParameter": "Rate"},
      {"Name": "Spin", "Clip": "spin", "When": "Go, State == 3", "Fade": 0}]},
    {"Weight": 0, "Mask": ["Leg"], "States": [{"Name": "Masked", "Clip": "high"}]},
    {"Weight": 0, "Blend": "Additive", "States": [{"Name": "Nod", "Clip": "nod"}]}]
})";

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        bake::motion::Poses poses;
        // Clips are baked before the controller is resolved, because resolving looks each one up
        // by name and throws if it is absent.
        for (const auto& recipe : bake::motion::ReadClips("test", Clips, poses))
            _clips[recipe.Name] = bake::motion::BakeClip(recipe, {});
        _controller = Resolve(Machine);
        Player = Body.Add<Animator>(*_controller);
        _watch = Player->OnClipEvent.Subscribe([this](std::string_view name) { Events.emplace_back(name); });
    }
    // The world is restarted here because the members are destroyed after this body, and the
    // animator should go before the controller and clips it was built from.
    ~AnimatorTest() override { RestartWorld(); }

    Controller Resolve(std::string_view json) {
        ControllerData data;
        EXPECT_THAT(FromJson(json, data), testing::IsEmpty());
        return {"test", data,
                [this](std::string_view name) -> const ClipData& { return _clips.at(std::string(name)); }};
    }

    // A state needs both the trigger and the matching number, and the trigger stays set until some
    // transition uses it.
    void Request(int state) {
        Player->SetTrigger("Go");
        Player->SetInteger("State", state);
    }

    Object& Body = Object::Create("Body");
    // The arm rests away from the origin, so a pose that replaced the rest position instead of
    // adding to it would show.
    Object& Arm = Body.AddChild("Arm", {0, 0, 5});
    Object& Leg = Body.AddChild("Leg");
    Handle<Animator> Player;
    std::vector<std::string> Events;

private:
    std::map<std::string, ClipData> _clips;
    std::optional<Controller> _controller;
    Subscription _watch;
};

TEST_F(AnimatorTest, CrossFadesFromTheRestPoseAndBackToIt) {
    RunFrames();
    EXPECT_THAT(Arm.LocalPosition(), IsNear(Vec3(0, 1, 5), 1e-4f));
    Request(1);
    Player->Advance(0.5f);
    // Halfway through the one second fade the arm is between 1 and 3, at 2. The leg is absent from
    // the first clip, so it rises from its rest at 0 to 1.5.
    EXPECT_NEAR(Arm.LocalPosition().y, 2, 1e-4);
    EXPECT_NEAR(Leg.LocalPosition().y, 1.5f, 1e-4);

    Player->Play("Low", 1);
    Player->Advance(0);
    EXPECT_NEAR(Arm.LocalPosition().y, 2, 1e-4) << "an interrupted fade must not jump";
    Player->Advance(1);
    EXPECT_NEAR(Arm.LocalPosition().y, 1, 1e-4);
    EXPECT_NEAR(Leg.LocalPosition().y, 0, 1e-4);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndRestartsOnlyAClipThatEnds) {
    // No state answers to 7, so the trigger is still waiting when the number changes to 2 and is
    // used up then.
    Request(7);
    RunFrames(5);
    EXPECT_EQ(Player->StateName(), "Low");
    Player->SetInteger("State", 2);
    Player->Advance(0.6f);
    EXPECT_FALSE(Player->GetBool("Go"));

    Request(2);
    Player->SetFloat("Rate", 2);
    Player->Advance(0.1f);
    // The clip restarted, and 0.1 s at double rate gives 0.2; carrying on from 0.6 would give 0.8.
    // The first run was cut before its end, hence a single End below.
    EXPECT_NEAR(Arm.LocalPosition().x, 0.2f, 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(Player->StateName(), "Low");
    EXPECT_THAT(Events, ElementsAre("Begin", "Begin", "End"));

    for (int time = 0; time < 3; ++time) {
        Request(3);
        Player->Advance(0.25f);
    }
    // Three quarter turns add up to 270 degrees. Had each request restarted the looping clip, the
    // arm would stand at 90.
    EXPECT_NEAR(Arm.LocalEuler().y, 270, 0.5);
}

TEST_F(AnimatorTest, LayersHonourWeightMaskAndAddition) {
    Player->SetBool("Spin", true);
    Player->SetLayerWeight(1, 0.5f);
    Player->SetLayerWeight(2, 0.5f);
    Player->Advance(0.25f);
    EXPECT_NEAR(Leg.LocalPosition().y, 1.5f, 1e-4);
    // The half weighted layer would lift the arm to 1.5 as well, were it not masked to the leg.
    EXPECT_NEAR(Arm.LocalPosition().y, 0, 1e-4);
    EXPECT_LT(Angle(Arm.LocalRotation(), FromEuler({20, 90, 0})), 0.5f);
    // Addition at half weight takes half of the clip's change: 20 of the 40 degrees, and a scale
    // of 1.5 on the way from 1 to 2.
    EXPECT_THAT(Arm.LocalScale(), IsNear(Vec3(1.5f), 1e-4f));
}

TEST_F(AnimatorTest, DrivesBlendShapesByName) {
    // Smile is second in the mesh, so the weight of 80 lands on it only if the shape is found by
    // name.
    const MeshRef face = Mesh::Create({.BlendShapes = {{.Name = "Frown"}, {.Name = "Smile"}}});
    const auto& renderer = Leg.Add<MeshRenderer>(face, Material::Create("lit"));
    Request(1);
    RunFrames();
    EXPECT_EQ(renderer.BlendShapeWeight(0), 0);
    EXPECT_EQ(renderer.BlendShapeWeight(1), 80);
}

TEST_F(AnimatorTest, EventsAreExactOverLongStepsAndFarFromTheCamera) {
    Request(3);
    Player->Advance(2.25f);
    // The single step passes ticks at 0, 0.5, 1, 1.5 and 2, and none may be merged or lost.
    EXPECT_EQ(Events.size(), 5u);

    Make<Camera>().Owner().SetPosition({0, 0, 100});
    int posedFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Quat before = Arm.LocalRotation();
        RunFrames();
        posedFrames += Arm.LocalRotation() != before;
    }
    EXPECT_EQ(Events.size(), 9u);
    // Far beyond the full rate distance the pose is updated on one frame in four, yet the 120
    // frames still deliver the four ticks due in two seconds.
    EXPECT_EQ(posedFrames, 30);
}

TEST_F(AnimatorTest, StopsWithTheGameUnlessItUsesRealTime) {
    Request(2);
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_EQ(Arm.LocalPosition().x, 0);
    Player->UseRealTime();
    RunFor(0.5f);
    EXPECT_NEAR(Arm.LocalPosition().x, 0.5f, 0.02);
}

TEST_F(AnimatorTest, DisablingKeepsThePoseSilencesEventsAndStartsAfresh) {
    // Disables the animator from inside its own event. The tick at 0 is recorded, those at 0.5 and
    // 1 are dropped, and the step still leaves the arm at its 90 degrees.
    const Subscription stop = Player->OnClipEvent.Subscribe([this] { Player->SetEnabled(false); });
    Request(3);
    Player->Advance(1.25f);
    RunFrames(10);
    EXPECT_EQ(Events.size(), 1u);
    EXPECT_NEAR(Arm.LocalEuler().y, 90, 0.5);

    Player->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Player->StateName(), "Low");
    EXPECT_LT(Angle(Arm.LocalRotation(), Quat(1, 0, 0, 0)), 0.1f) << "the rest pose is still the first one";
}

TEST_F(AnimatorTest, MistakesNameThemselves) {
    const std::pair<const char*, const char*> cases[] = {{R"("When": "Jump")", "no parameter \"Jump\""},
                                                         {R"("When": "Rate >= 2")", "Rate >= 2"},
                                                         {R"("Next": "Gone")", "no state \"Gone\""}};
    for (const auto& [field, message] : cases) {
        // Rate exists and the controller has nothing else in it, so each failure must come from
        // the one field under test and its message must quote that field.
        const std::string json = R"({"Floats": {"Rate": 1}, "Layers": [{"States": [{)" + std::string(field) + "}]}]}";
        EXPECT_THAT([&] { Resolve(json); }, testing::ThrowsMessage<FatalError>(HasSubstr(message)));
    }
    // A missing node is reported when the animator first runs and is logged rather than thrown, so
    // the name is changed before any frame.
    Arm.SetName("Hook");
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("no node \"Arm\"")));
}

} // namespace
